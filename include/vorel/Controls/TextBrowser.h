#pragma once

#include <vorel/Export.h>

#include <QTextBrowser>

namespace vorel {

/// A QTextBrowser with the library's scroll bars, vorel::VerScrollBar and vorel::HorScrollBar; nothing else
/// differs.
class HALVEX_EXPORT TextBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    explicit TextBrowser(QWidget *parent = nullptr);
    ~TextBrowser() override;
};

} // namespace vorel
