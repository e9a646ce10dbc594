#pragma once

#include <QList>
#include <QPointer>

namespace orbit_kernel {
class ModelN;
}  // namespace orbit_kernel

namespace supportbay {

/// The models that the support mode hides while it runs, so that only the selection is worked on. It borrows them;
/// one deleted meanwhile is passed over. On the window's thread.
class HiddenModels {
public:
    /// Hides the visible models outside the selection, if anything is selected, and remembers them.
    void hideUnselected();
    /// Shows again what `hideUnselected` hid, and forgets it.
    void showAgain();

private:
    QList<QPointer<orbit_kernel::ModelN>> models;
};

}  // namespace supportbay
