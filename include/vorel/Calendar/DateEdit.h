#pragma once

#include <vorel/Export.h>

#include <QDateEdit>

namespace vorel {

/// A plain QDateEdit that style sheets can tell apart by its class, vorel--DateEdit.
class HALVEX_EXPORT DateEdit : public QDateEdit
{
    Q_OBJECT

public:
    explicit DateEdit(QWidget *parent = nullptr);
    ~DateEdit() override;
};

} // namespace vorel
