#pragma once

#include <vorel/SplitLayout/CustomLayoutEdit.h>

#include "ui_CustomLayoutEdit.h"

class QListWidgetItem;

namespace vorel {

struct CustomLayoutEdit::Form : Ui::CustomLayoutEdit
{
};

namespace detail {

/// The context in which the editor's texts are translated.
constexpr const char *kLayoutEditContext = "CustomLayoutEdit";
/// The editor keeps at most this many custom layouts.
constexpr int kMaxCustomLayouts = 5;

/// A row of the editor's list: the layout's icon, its name as text and tool tip, its type under Qt::UserRole.
QListWidgetItem *newLayoutItem(const QString &strName, struSplitTypeData::SplitType type, Qt::Alignment alignment);
/// Shows the name on the row as plain text, in its tool tip too.
void setLayoutItemName(QListWidgetItem *pItem, const QString &strName);

} // namespace detail
} // namespace vorel
