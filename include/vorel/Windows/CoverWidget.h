#pragma once

#include <vorel/Common/Widget.h>

class QHBoxLayout;

namespace vorel {

/// A translucent layer that blocks the mouse over whatever it covers, for example a busy client area.
///
/// It always fills itself with one inner widget named "m_cover", which the style sheet paints; the cover itself
/// stays transparent. Lay it over the area to block, raise it and show it; hide it to let input through again.
class HALVEX_EXPORT CoverWidget : public Widget
{
    Q_OBJECT

public:
    explicit CoverWidget(QWidget *parent = nullptr);
    ~CoverWidget() override;

private:
    QHBoxLayout *m_pLayout = nullptr;
    QWidget *m_pCover = nullptr;
};

} // namespace vorel
