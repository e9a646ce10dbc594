import QtQml 2.15

// The values of the window's `curState`.
QtObject {
    enum Step { Prepare, Parameters, Supports, Layout, Export }
}
