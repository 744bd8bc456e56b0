// The ceiling: the same bare window with its cube spinning, so it draws every frame.
BareStatic {
    spinning: true
}
