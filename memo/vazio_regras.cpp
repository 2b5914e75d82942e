// Placeholder until the rule sources arrive.
