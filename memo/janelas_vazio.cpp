// Placeholder until the window sources arrive.
