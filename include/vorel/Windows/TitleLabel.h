#pragma once

#include <vorel/Export.h>

#include <QLabel>

namespace vorel {

/// A title that sits in the middle of its parent, not merely of itself, and shows the whole title as its tip.
///
/// Between buttons of unequal width the title is still centred on the whole bar. Where that would push it past
/// the label's right edge it is right-aligned, past the left edge left-aligned. The centring needs the alignment
/// to include Qt::AlignHCenter (the default), a parent and a title narrower than the label; otherwise the label's
/// own alignment holds. The title is neither elided nor wrapped: what does not fit is cut.
///
/// The title is kept apart from QLabel::text(). A pixmap set with setPixmap() is drawn in its place, and with
/// neither the label paints nothing, not even its frame.
class HALVEX_EXPORT TitleLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TitleLabel(QWidget *parent = nullptr);
    ~TitleLabel() override;

    /// Also the tool tip.
    void SetTitleText(const QString &strTitle);
    QString GetTitleText();

protected:
    void paintEvent(QPaintEvent *pEvent) override;

private:
    QString m_strTitle;
};

} // namespace vorel
