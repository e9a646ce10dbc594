#include "sdk/formats/zvdlp/layer_time.h"

namespace SliceFormatAux {
namespace {

constexpr float kSecondsPerMinute = 60;

float stageTime(float height, float speed) { return height > 0 && speed > 0 ? height * kSecondsPerMinute / speed : 0; }

}  // namespace

float motionTime(float liftHeight, float liftHeight2, float dropHeight2, float liftSpeed, float liftSpeed2,
                 float dropSpeed, float dropSpeed2) {
    return stageTime(liftHeight, liftSpeed) + stageTime(liftHeight2, liftSpeed2) +
           stageTime(liftHeight + liftHeight2 - dropHeight2, dropSpeed) + stageTime(dropHeight2, dropSpeed2);
}

float SingleLayerTime(float liftHeight, float liftHeight2, float dropHeight2, float liftSpeed, float liftSpeed2,
                      float dropSpeed, float dropSpeed2, bool restTimeMode, float restTimeAfterLift,
                      float restTimeAfterRetract, float restTimeBeforeLift, float lightOffTime, float exposureTime) {
    const float waits = restTimeMode ? restTimeAfterLift + restTimeAfterRetract + restTimeBeforeLift : lightOffTime;
    return waits + motionTime(liftHeight, liftHeight2, dropHeight2, liftSpeed, liftSpeed2, dropSpeed, dropSpeed2) +
           exposureTime;
}

}  // namespace SliceFormatAux
