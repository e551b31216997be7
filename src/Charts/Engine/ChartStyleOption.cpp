/*
 * Hands QStyleOption the version and type that qstyleoption_cast checks.
 */
#include "Charts/Engine/ChartStyleOption.h"

namespace vorel {

ChartStyleOption::ChartStyleOption()
    : QStyleOption(Version, Type)
{}

} // namespace vorel
