#include "support/structure/raft/raft_support.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "support/structure/generate_support.h"

namespace {

/// In the order of `RaftType`.
constexpr std::array<std::string_view, 5> kRaftNames{"", "Skate", "Cross grid", "Hexagonal grid", "Bottom connected"};

}  // namespace

RaftSupport::RaftSupport() : Support(SupportType::Raft, kNoTopPnt, kNoBottomPnt, 1.0f, 1.0f) {
    classLabel = "RaftSupport";
}

RaftSupport::~RaftSupport() { leaveRegistry(); }

std::string RaftSupport::RaftTypeToStr(unsigned number) {
    return std::string(number < kRaftNames.size() ? kRaftNames[number] : "");
}

unsigned RaftSupport::RaftTypeToInt(const std::string& typeName) {
    const auto found = std::ranges::find(kRaftNames, typeName);
    return found == kRaftNames.end() ? unsigned{NoRaft} : static_cast<unsigned>(found - kRaftNames.begin());
}

RaftSupport* RaftSupport::copy() const {
    std::unique_ptr<RaftSupport> twin(
        GenerateSupport::genRaftSupportObject(raftType, areaRatio, thickness, height, angle, gridPolyLen, gridWidth));
    copyShapeTo(*twin);
    return twin.release();
}

void RaftSupport::updateInfo() {
    switch (getShape()) {
        case ShapeCode::SkateRaft:
            raftType = Skate;
            break;
        case ShapeCode::CrossGridRaft:
            raftType = CrossGrid;
            break;
        case ShapeCode::HexagonalGridRaft:
            raftType = HexagonalGrid;
            break;
        case ShapeCode::BottomConnectedRaft:
            raftType = BottomConnected;
            break;
        default:
            break;
    }
}
