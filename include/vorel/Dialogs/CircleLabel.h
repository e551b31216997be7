#pragma once

#include <vorel/Export.h>

#include <QImage>
#include <QLabel>

namespace vorel {

/// The label of ChaseImageDialog: draws its text as QLabel does, then its image centred over it, turned
/// 2.4 degrees further at every paint (a whole turn in 150 paints).
class HALVEX_EXPORT CircleLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CircleLabel(QWidget *parent = nullptr);
    ~CircleLabel() override;

    /// Shown from the next paint on; a null image turns nothing.
    void setImage(const QImage &image);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
    int m_iPaintCount = 0;
};

} // namespace vorel
