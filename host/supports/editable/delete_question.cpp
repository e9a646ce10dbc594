#include "host/supports/editable/delete_question.h"

#include <QCoreApplication>

#include "host/ui/kernel_ui.h"
#include "host/view/scene_input.h"

namespace orbit_kernel {

void askToDeleteChosenSupports(const viewkit_3d::SceneOperateMode* mode, QObject* receiver) {
    if (!mode || !mode->isDeleting() || !mode->hasDeletedSupportChoose()) return;
    requestTextDialog("MessageDlg", QCoreApplication::translate("CustomDialogObject", "Delete selected supports?"),
                      receiver);
}

void DeleteQuestion::shortCutDeleteSupport() { askToDeleteChosenSupports(SceneInput::instance().mode(), this); }

void DeleteQuestion::accept() {
    if (auto* mode = SceneInput::instance().mode()) mode->accept();
}

void DeleteQuestion::cancel() {
    if (auto* mode = SceneInput::instance().mode()) mode->cancel();
}

}  // namespace orbit_kernel
