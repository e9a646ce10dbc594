import QtQml 2.15

// Whether the window may close.
QtObject {
    enum Status { CLOSE, SHOW }
}
