#include "support/structure/support_para.h"

std::shared_ptr<SupportPara> SupportPara::GetInstance() {
    static const auto instance = std::make_shared<SupportPara>();
    return instance;
}
