// One quadtree for each element type, and what the layout asks of them when it braces and merges columns.

#include <algorithm>
#include <array>

#include "support/structure/support_group_base.h"
#include "support/structure/touching.h"

using namespace touching;
using enum SupportType;

namespace {

constexpr short kTreeDepth = 5;
constexpr double kTreeMargin = 0.01;  // mm

/// Where an element goes into its tree; nowhere for one that is never classified.
std::vector<FVector3D> treePntsOf(const Support& s, bool withVertMains) {
    switch (s.type) {
        case UpwardHorn:
        case DownwardHorn:
        case Stable:
            return {s.bottomPnt};
        case Main:
            if (isConnMain(s)) return {s.topPnt, s.bottomPnt};
            if (withVertMains) return {s.bottomPnt};
            return {};
        case Bottom:
            return {s.topPnt};
        case Raft:
            if (s.hasEndPoints()) return {s.topPnt, s.bottomPnt};
            return {};
        case DownwardTouch:
        case Joint:
            return {s.midPnt()};
        default:
            return {};
    }
}

/// The candidates of one tree around `pnt`; none where there is no tree.
std::vector<Support*> search(const SupportGroupBase& group, SupportType type, const FVector3D& pnt, double tolerance) {
    const auto index = static_cast<std::size_t>(type);
    if (index >= group.classifyTrees.size() || !group.classifyTrees[index]) return {};
    QuadTreeBase& tree = *group.classifyTrees[index];
    tree.search(BoundBox2D(pnt).offsetCpy(tolerance));
    std::vector<Support*> found;
    found.reserve(tree.getSearched().size());
    for (QuadTreeDataBase* item : tree.getSearched()) found.push_back(static_cast<SupportTreeData*>(item)->support);
    return found;
}

/// Gathers the parts of one column. Being selected marks a part as gathered.
class ColumnParts {
public:
    ColumnParts(const SupportGroupBase& owner, const Support& main, std::vector<Support*>& gathered)
        : group(owner), column(main), parts(gathered) {}

    bool gatherSingleHorn(const FVector3D& foot) {
        for (Support* horn : search(group, UpwardHorn, foot, wide)) {
            if (same(horn->bottomPnt, foot, wide)) gather(horn);
        }
        return parts.size() == 1;
    }

    /// False when one of them carries a joint.
    bool gatherConnectors(const Support* except) {
        for (Support* main : search(group, Main, column.topPnt, wide)) {
            if (main->isSelected() || main == except || !dependsOnColumn(*main)) continue;
            const FVector3D& upper = higherEnd(*main);
            const auto isOnTop = [&](const Support* joint) { return isJointAt(*joint, upper, narrow); };
            if (std::ranges::any_of(search(group, Joint, upper, narrow), isOnTop)) return false;
            gather(main);
        }
        return true;
    }

    void gatherBalls(SupportType type, const FVector3D& centre) {
        for (Support* ball : search(group, type, centre, wide)) {
            if (same(ball->midPnt(), centre, wide)) gather(ball);
        }
    }

    void gatherFootOnPlatform() {
        for (const SupportType type : {Stable, Bottom}) {
            for (Support* part : search(group, type, column.bottomPnt, narrow)) {
                if (sameXY(part->topPnt, column.bottomPnt, narrow) && gather(part)) break;
            }
        }
        gatherBarsAndPad();
    }

    void gatherFootOnModel() {
        gatherBalls(Joint, column.bottomPnt);
        for (Support* horn : search(group, DownwardHorn, column.bottomPnt, narrow)) {
            if (same(horn->bottomPnt, column.bottomPnt, narrow) && gather(horn))
                gatherBalls(DownwardTouch, horn->topPnt);
        }
    }

private:
    bool gather(Support* part) {
        if (part->isSelected()) return false;
        part->select();
        parts.push_back(part);
        return true;
    }

    /// A main that only starts at the column's foot, or only ends at its top, does without it.
    bool dependsOnColumn(const Support& main) const {
        constexpr double kEndZone = 0.1;  // mm
        const double top = column.topPnt.z;
        const double bottom = column.bottomPnt.z;
        const double middle = (top + bottom) / 2;
        if (const FVector3D& lower = lowerEnd(main); sameXY(lower, column.topPnt, wide)) {
            return lower.z >= std::min(middle, bottom + kEndZone) && lower.z <= top;
        }
        const FVector3D& upper = higherEnd(main);
        return sameXY(upper, column.topPnt, wide) && upper.z >= bottom && upper.z <= std::max(middle, top - kEndZone);
    }

    void gatherBarsAndPad() {
        bool hasPad = false;
        std::vector<FVector3D> farEnds;
        for (Support* piece : search(group, Raft, column.bottomPnt, narrow)) {
            const bool startsHere = sameXY(piece->topPnt, column.bottomPnt, narrow);
            if (!startsHere && !sameXY(piece->bottomPnt, column.bottomPnt, narrow)) continue;
            if (sameXY(piece->topPnt, piece->bottomPnt, narrow)) {
                hasPad = hasPad || gather(piece);
                continue;
            }
            const FVector3D& farEnd = startsHere ? piece->bottomPnt : piece->topPnt;
            const auto isKnown = [&](const FVector3D& end) { return sameXY(end, farEnd, narrow); };
            if (std::ranges::none_of(farEnds, isKnown) && gather(piece)) farEnds.push_back(farEnd);
        }
    }

    const SupportGroupBase& group;
    const Support& column;
    std::vector<Support*>& parts;
    const double wide = group.pntTolerance;
    const double narrow = group.jointTolerance;
};

}  // namespace

void SupportGroupBase::genClassifyTreeAndDatas_(const bool* enabled, bool withVertMains,
                                                const std::vector<Support*>& input) {
    clearClassifyTreeAndDatas_();
    classifyTrees.resize(kSupportTypeCount);
    classifyDatas.resize(kSupportTypeCount);

    RWMutex::ReadMutex lock(listLock);
    std::array<std::vector<std::pair<Support*, FVector3D>>, kSupportTypeCount> entries;
    std::array<BoundBox2D, kSupportTypeCount> boxes;
    for (Support* element : input.empty() ? getAllSupport(/*withAll=*/false) : input) {
        if (!element || element->isRemoved() || element->status == SupportStatus::RealTime) continue;
        const auto index = static_cast<std::size_t>(element->type);
        if (index >= kSupportTypeCount || !enabled[index]) continue;
        for (const FVector3D& pnt : treePntsOf(*element, withVertMains)) {
            entries[index].emplace_back(element, pnt);
            boxes[index].combine(BoundBox2D(element->topPnt, element->bottomPnt));
        }
    }

    for (std::size_t index = 0; index < kSupportTypeCount; ++index) {
        if (entries[index].empty()) continue;
        classifyTrees[index] = std::make_unique<QuadTreeBase>(boxes[index].offsetCpy(kTreeMargin), kTreeDepth);
        for (const auto& [element, pnt] : entries[index]) {
            const auto& item = classifyDatas[index].emplace_back(std::make_unique<SupportTreeData>(element));
            classifyTrees[index]->insert(item.get(), BoundBox2D(pnt));
        }
    }
}

void SupportGroupBase::clearClassifyTreeAndDatas_() {
    for (const auto& tree : classifyTrees) {
        if (tree) tree->clearDataVector();  // or it would delete the items too
    }
    classifyTrees.clear();
    classifyDatas.clear();
}

bool SupportGroupBase::checkGroundMain_tree_(const Support* column) {
    constexpr double kReach = 0.003;  // mm
    return std::ranges::none_of(search(*this, Joint, column->topPnt, kReach),
                                [&](const Support* joint) { return isJointAt(*joint, column->bottomPnt, kReach); });
}

Support* SupportGroupBase::checkMainHaveExt_(const Support* column) {
    const auto startsOnColumn = [&](const Support& main) {
        return sameXY(main.bottomPnt, column->topPnt, pntTolerance) &&
               main.bottomPnt.z > column->bottomPnt.z - pntTolerance &&
               main.bottomPnt.z < column->topPnt.z + pntTolerance;
    };
    const auto endsInHorn = [&](const Support& main) {
        return std::ranges::any_of(search(*this, UpwardHorn, main.topPnt, pntTolerance), [&](const Support* horn) {
            return same(horn->bottomPnt, main.topPnt, pntTolerance);
        });
    };

    Support* extension = nullptr;
    for (Support* main : search(*this, Main, column->topPnt, pntTolerance)) {
        if (main->isSelected() || !startsOnColumn(*main) || !endsInHorn(*main)) continue;
        if (extension) {
            extension->deselect();
            return nullptr;
        }
        extension = main;
        extension->select();  // a connector is in the tree twice
    }
    if (extension) extension->deselect();
    return extension;
}

bool SupportGroupBase::getVertMainColSups_mergeSups_(Support* column, const FVector3D& hornFoot, const Support* except,
                                                     bool onModel, std::vector<Support*>& out) {
    out.clear();
    ColumnParts parts(*this, *column, out);
    if (!parts.gatherSingleHorn(hornFoot) || !parts.gatherConnectors(except)) {
        for (Support* part : out) part->deselect();
        out.clear();
        return false;
    }
    parts.gatherBalls(Joint, column->topPnt);
    if (onModel) {
        parts.gatherFootOnModel();
    } else {
        parts.gatherFootOnPlatform();
    }
    out.push_back(column);
    return true;
}
