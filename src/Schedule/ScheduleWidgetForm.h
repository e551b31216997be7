#pragma once

#include <vorel/Schedule/ScheduleWidget.h>

#include "ui_ScheduleWidget.h"

namespace vorel {

struct ScheduleWidget::Form : Ui::ScheduleWidgetClass
{
};

namespace detail {

/// The id of the hidden custom template, whose list index is always the last one.
constexpr int kCustomTemplateId = 1000;
/// The highest id of a named template.
constexpr int kLastNamedTemplate = 10;

} // namespace detail
} // namespace vorel
