#pragma once

#include "platform/analytics/AnalyticsParameter.h"

namespace vg {

class EquipmentDataRepo;
class RuneDataRepo;
struct SheetDatabase;

/// What the hero wears, as lists by slot with commas between; an empty slot is an empty field.
AnalyticsParameters DescribeEquipment(const EquipmentDataRepo& equipment, const SheetDatabase& tables);
AnalyticsParameters DescribeRunes(const RuneDataRepo& runes, const SheetDatabase& tables);

} // namespace vg
