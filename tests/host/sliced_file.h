#pragma once

#include <QPointF>
#include <QString>

#include "sdk/formats/zvdlp/v4/zvdlp_v4_serializer.h"
#include "tests/sdk/formats/zvdlp/decoders.h"

namespace kit {

/// A version 4 slice file, as a printer sees it.
class SlicedFile {
public:
    using Item = ZvdlpV4Serializer::DataInfo;

    /// What one layer exposes, in mm from the middle of the screen with y up.
    struct Exposed {
        double area = 0;
        QPointF centre;
        std::map<int, int> pixelsByGrey;
    };

    explicit SlicedFile(const QString& path) : items(*ZvdlpV4Serializer::Create(), path.toStdString()) {
        if (items.result != 0) throw std::runtime_error("Not a sound slice file: " + path.toStdString());
        info = items.numbers<ZvdlpV4::Info_head>(Item::InfoHead).at(0);
        print = items.numbers<ZvdlpV4::Print_Head>(Item::PrintHead).at(0);
    }

    Exposed layer(int index) const {
        const printer::Bytes image = printer::drawGreyRuns(items.bytes(Item::LayerData, index));
        const double pitchX = info.platformWidth / info.resolutionX, pitchY = info.platformDepth / info.resolutionY;
        Exposed exposed;
        for (std::size_t i = 0; i < image.size(); ++i) {
            if (image[i] == 0) continue;
            const double area = image[i] / 255.0 * pitchX * pitchY;
            const std::size_t row = i / info.resolutionX, column = i % info.resolutionX;
            const QPointF place((column + 0.5) * pitchX - info.platformWidth / 2,
                                info.platformDepth / 2 - (row + 0.5) * pitchY);
            exposed.area += area;
            exposed.centre += area * place;
            ++exposed.pixelsByGrey[image[i]];
        }
        if (exposed.area > 0) exposed.centre /= exposed.area;
        return exposed;
    }

    /// Whether the layer exposes any pixel; reads the runs without drawing them.
    bool isLit(int index) const {
        const printer::Bytes code = items.bytes(Item::LayerData, index);
        for (std::size_t i = 0; i < code.size();) {
            const int head = code[i++];
            if ((head & 0x7F) != 0) return true;
            if (head < 0x80) continue;
            const int lead = code.at(i++);
            i += (lead >= 0x80) + (lead >= 0xC0) + (lead >= 0xE0);
        }
        return false;
    }

    const printer::Delivery items;
    ZvdlpV4::Info_head info;
    ZvdlpV4::Print_Head print;
};

}  // namespace kit
