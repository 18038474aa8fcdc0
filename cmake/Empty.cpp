// For targets that need a source file but have no code of their own.
