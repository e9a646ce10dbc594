#pragma once

struct SupportPara;

/// Throws `std::runtime_error`, naming the setting, unless the support parameters in force can be laid out with:
/// all are finite, and those that the stages divide by or step with are positive.
void checkLayoutSettings();

/// Of what lies between the platform and a column's boss: the raft, or else the pad, if any.
double footPlateThickness(const SupportPara& para);
