// Placeholder until the toolkit sources arrive.
