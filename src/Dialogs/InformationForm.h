#pragma once

#include <vorel/Dialogs/InformationDlg.h>

#include "ui_InformationDlg.h"

namespace vorel {

/// The toast's widgets, shared by the general and the snapshot toast.
struct InformationDlg::Form : Ui::UiSnapshotInfoWnd
{
};

} // namespace vorel
