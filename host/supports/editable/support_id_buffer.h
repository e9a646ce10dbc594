#pragma once

#include <QRect>

#include "host/supports/tree/single_support.h"

namespace orbit_kernel {

class ModelN;
class SupportData;

struct SupportPick {
    SupportData* supportData = nullptr;  ///< null where no support shows
    int faceId = 0;
};

/// Which element of an editable support shows in each pixel of the view; solid models hide what is behind them.
/// A tile is filled when one of its pixels is first asked for, so a hover pays for one tile only.
class SupportIdBuffer {
public:
    /// Sorts the elements of `models` into tiles. Call it again after any change of camera, models or supports.
    void reset(const QList<ModelN*>& models);
    SupportPick at(const QPoint& pixel);

private:
    struct Item {
        const slaWrapper::ElementShape* shape = nullptr;
        SupportPick pick;
        QRect pixels;
        float nearest = 0;  ///< no ray meets it before this distance
    };
    struct Tile {
        std::vector<int> items;
        std::vector<int> shown;  ///< an item or -1 for each pixel; empty until filled
    };

    void add(const Item& item);
    void fill(Tile& tile, const QPoint& corner) const;
    int itemAt(const Tile& tile, const QPoint& pixel) const;

    QRect m_view;
    int m_columns = 0;
    std::vector<Item> m_items;
    std::vector<Tile> m_tiles;
    std::vector<slaWrapper::Subject> m_solidModels;
};

}  // namespace orbit_kernel
