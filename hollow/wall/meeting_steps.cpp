// The steps that both workers hold back for the layer where they meet: the downward worker's parts there take the
// cavity that the upward worker cut, the last flights of both walks take their rings through the pair across that
// layer, and each walk then builds its own held steps, both at once.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "driver/std_thread.h"
#include "geometry/vexa_math_helper.h"
#include "hollow/wall/hollow.h"
#include "hollow/wall/hollow_worker.h"

namespace {

HollowHeldSteps partHeldSteps(std::span<HollowStep> steps) {
    HollowHeldSteps held;
    held.all = steps;
    const auto after = std::ranges::find_if(steps, &HollowStep::waitsForTheMeeting);
    held.lastFlight = std::span(steps.begin(), after);
    for (HollowStep& step : std::span(after, steps.end())) {
        (step.meeting ? held.meeting : held.beforeMeeting) = &step;
    }
    return held;
}

/// Runs the two on two threads at once, as the workers ran, each on its worker's own tools; rethrows what either threw.
void onBothWorkers(const std::function<void()>& upward, const std::function<void()>& downward) {
    StdThread other(downward);
    other.start(/*blocking=*/false);
    upward();
    other.wait();
}

}  // namespace

void Hollow::buildMeetingSteps() {
    std::vector<HollowStep> ups = std::exchange(workers_[kUpward]->heldSteps, {});
    std::vector<HollowStep> downs = std::exchange(workers_[kDownward]->heldSteps, {});
    const HollowHeldSteps up = partHeldSteps(ups), down = partHeldSteps(downs);
    // The wall of a cancelled build is not used, and the build still ends as stopped. Only a stop ends a walk short of
    // the meeting layer.
    if (stopping() || !up.meeting || !down.meeting) return;

    Paths cavity;
    for (const HollowPart& part : up.meeting->parts) {
        cavity.insert(cavity.end(), part.finals.begin(), part.finals.end());
    }
    const std::vector<std::size_t> meetingRings = takeMeetingCavity(*down.meeting, cavity);
    takeHeldRings(up, down, meetingRings);
    makeMeetingStrips(up, down, meetingRings);
    onBothWorkers([&] { buildHeldSteps(kUpward, up.all); }, [&] { buildHeldSteps(kDownward, down.all); });
}

void Hollow::takeHeldRings(const HollowHeldSteps& up, const HollowHeldSteps& down,
                           const std::vector<std::size_t>& meetingRings) {
    // The pair across the meeting layer is noded as the pairs within a flight are, and the two walks pass their points
    // through it: up each walk to the meeting layer, then down each from it. So the last layers of both walks' flights
    // have the points that this pair puts on the pieces that they share with the layers beyond. Where the downward
    // worker processed no layer before the meeting one, nothing lies across it to pass.
    if (down.beforeMeeting && emitsTriangles(*down.meeting)) {
        down.beforeMeeting->nodedWithNext =
            nodeWithNext(workers_[kDownward]->preprocessor, *down.beforeMeeting, *down.meeting);
    }
    const std::span<HollowStep> downToBeforeMeeting = down.all.first(down.all.size() - 1);
    std::vector<NodedPair> upPairs = pairsOfSteps(kUpward, up.lastFlight, up.meeting);
    std::vector<NodedPair> downPairs = pairsOfSteps(kDownward, downToBeforeMeeting, down.meeting);
    const std::vector<NodedEdge> acrossOnMeeting =
        downPairs.empty() ? std::vector<NodedEdge>{} : downPairs.back().edges[1];
    HollowStepRings upRings = ringsOfPairs(kUpward, up.lastFlight, upPairs, &acrossOnMeeting);
    const std::vector<NodedEdge>& upOnMeeting = upRings.onNext;
    const HollowStepRings downRings = ringsOfPairs(kDownward, downToBeforeMeeting, downPairs, &upOnMeeting);
    upRings.rings.push_back(ringsOf(*up.meeting, upOnMeeting, acrossOnMeeting));

    for (std::size_t i = 0; i < up.all.size(); ++i) takeFinals(up.all[i], upRings.rings[i]);
    for (std::size_t i = 0; i < downToBeforeMeeting.size(); ++i) takeFinals(downToBeforeMeeting[i], downRings.rings[i]);
    // Both sides of the meeting layer end on the same rings.
    const GridRings& taken = up.meeting->current->finalRings;
    GridRings rings;
    for (const std::size_t ring : meetingRings) rings.push_back(taken[ring]);
    takeFinals(*down.meeting, rings);
}

void Hollow::buildHeldSteps(int worker, std::span<HollowStep> steps) {
    for (HollowStep& step : steps) buildStep(worker, step, /*stripsMade=*/true);
}

std::vector<std::size_t> Hollow::takeMeetingCavity(HollowStep& step, Paths cavity) {
    const HollowLayerInfo& layer = *step.current;
    std::vector<int> partOf(layer.paths.size(), -1);
    for (int part = 0; part < std::ssize(step.parts); ++part) {
        for (const int member : step.parts[part].members) partOf[member] = part;
    }
    // A final path lies in the solid of one outer contour, a wall away from its sides, so one point tells which. The
    // two workers may join the layer's contours into parts differently, or process a contour on one side only: a
    // final path that no part of this side continues starts a part of its own here, which its strip closes.
    HollowPart unclaimed;
    std::vector<std::vector<std::size_t>> taken(step.parts.size() + 1);
    for (std::size_t i = 0; i < cavity.size(); ++i) {
        Path& final = cavity[i];
        const int contour = final.empty() ? -1 : innermostContourAround(layer, final.front());
        const bool claimed = contour >= 0 && partOf[contour] >= 0;
        (claimed ? step.parts[partOf[contour]] : unclaimed).finals.push_back(std::move(final));
        taken[claimed ? partOf[contour] : step.parts.size()].push_back(i);
    }
    if (!unclaimed.finals.empty()) step.parts.push_back(std::move(unclaimed));
    std::vector<std::size_t> order;
    for (const std::vector<std::size_t>& part : taken) order.insert(order.end(), part.begin(), part.end());
    return order;
}

int Hollow::innermostContourAround(const HollowLayerInfo& layer, const FVector2D& point) {
    int innermost = -1;
    for (int contour = 0; contour < std::ssize(layer.paths); ++contour) {
        if (!VexaMathHelper::pntInClosedPath(point, layer.paths[contour])) continue;
        if (innermost < 0 || std::abs(layer.areas[contour]) < std::abs(layer.areas[innermost])) innermost = contour;
    }
    return innermost;
}
