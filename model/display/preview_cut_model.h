#pragma once

#include <memory>

#include "model/display/gray_model.h"
#include "model/display/line_model.h"
#include "model/tri_model_base.h"

/// The contours and caps shown where the view cuts a model at a top and a bottom height.
///
/// A getter answers null for an absent preview unless `create` is set. Getters take no lock: a worker holds
/// `previewMutex` while it fills a preview.
class PreviewCutModel {
public:
    explicit PreviewCutModel(ModelBase* owner) : belongModel(owner) {}

    LineModel* getZTopPreviewCutLineModel(bool create) { return get(top.lines, create); }
    LineModel* getZBottomPreviewCutLineModel(bool create) { return get(bottom.lines, create); }
    TriModelBase* getZTopPreviewCutTriModel(bool create) { return get(top.cap, create); }
    TriModelBase* getZBottomPreviewCutTriModel(bool create) { return get(bottom.cap, create); }
    LineStripModel* getZTopPreviewCutStripModel(bool create) { return get(top.strips, create, belongModel); }
    LineStripModel* getZBottomPreviewCutStripModel(bool create) { return get(bottom.strips, create, belongModel); }
    GrayModel* getZTopPreviewCutSliceGrayModel(bool create) { return get(top.gray, create); }
    GrayModel* getZBottomPreviewCutSliceGrayModel(bool create) { return get(bottom.gray, create); }

    /// With `skipIfBusy` nothing happens while anybody holds `previewMutex`, so a render thread need not wait.
    void clearZTopPrivew(bool skipIfBusy) { clear(top, skipIfBusy); }
    void clearZBottomPrivew(bool skipIfBusy) { clear(bottom, skipIfBusy); }

    RWMutex previewMutex;

private:
    struct Side {
        std::shared_ptr<LineModel> lines;
        std::shared_ptr<TriModelBase> cap;
        std::shared_ptr<LineStripModel> strips;
        std::shared_ptr<GrayModel> gray;
    };

    template <class Preview, class... Args>
    static Preview* get(std::shared_ptr<Preview>& preview, bool create, Args... args) {
        if (create && !preview) preview = std::make_shared<Preview>(args...);
        return preview.get();
    }

    void clear(Side& side, bool skipIfBusy) {
        if (skipIfBusy && (previewMutex.writeLockFlag() || previewMutex.readLockFlag())) return;
        RWMutex::WriteMutex lock(previewMutex);
        side = {};
    }

    Side top;
    Side bottom;
    ModelBase* belongModel;
};

/// The holder of a cut by a free plane; it has no geometry of its own.
class PlaneCutModel {};
