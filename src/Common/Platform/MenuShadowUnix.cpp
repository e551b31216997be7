#include "Common/Platform/MenuShadow.h"

namespace vorel::detail {

void removeClassDropShadow(QWidget *) {}

} // namespace vorel::detail
