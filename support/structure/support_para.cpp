#include "support/structure/support_para.h"

#include "model/model_supports.h"

namespace {

SupportConfig configInForce() {
    const auto para = SupportPara::GetInstance();
    return {static_cast<float>(para->general.density), static_cast<float>(para->top.upDiameter),
            static_cast<float>(para->middle.upDiameter)};
}

// Models record these values, but cannot see this library.
[[maybe_unused]] const bool configSourceInstalled = (setSupportConfigSource(&configInForce), true);

}  // namespace

std::shared_ptr<SupportPara> SupportPara::GetInstance() {
    static const auto instance = std::make_shared<SupportPara>();
    return instance;
}
