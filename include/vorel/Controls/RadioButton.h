#pragma once

#include <vorel/Export.h>

#include <QRadioButton>

namespace vorel {

/// A QRadioButton that style sheets can tell apart by its class, vorel--RadioButton.
class HALVEX_EXPORT RadioButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit RadioButton(QWidget *parent = nullptr);
    explicit RadioButton(const QString &text, QWidget *parent = nullptr);
    ~RadioButton() override;
};

} // namespace vorel
