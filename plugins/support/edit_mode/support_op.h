#pragma once

#include "host/scene/pickable.h"
#include "host/view/scene_operate_mode.h"

namespace orbit_kernel {

/// A scene mode that only lets the user select several models by clicks, one after the other, and follows the
/// selection while it is attached. It changes nothing in the scene. For the main thread only.
class SupportOp : public viewkit_3d::SceneOperateMode, public viewkit_3d::SelectorTracer {
public:
    using SceneOperateMode::SceneOperateMode;
    ~SupportOp() override;
    SupportOp(const SupportOp&) = delete;
    SupportOp& operator=(const SupportOp&) = delete;

    void onAttach() override;
    void onDettach() override;
    bool shouldMultipleSelect() const override { return true; }

    void onSelectionsChanged() override;
    void selectChanged(viewkit_3d::Pickable*) override {}

private:
    bool m_attached = false;
};

}  // namespace orbit_kernel
