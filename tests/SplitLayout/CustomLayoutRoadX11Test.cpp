#include "LayoutFixture.h"

#include "Support/Input.h"
#include "Support/Modal.h"
#include "Support/System.h"
#include "Support/TestMain.h"

#include <vorel/Common/Paths.h>
#include <vorel/SplitLayout/CustomLayoutEdit.h>
#include <vorel/SplitLayout/SelectCutNum.h>
#include <vorel/SplitLayout/WidgetLayoutMgr.h>

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTextCodec>
#include <QToolButton>

namespace {

QString layoutFile()
{
    return vorel::GetTargetPathFile("WidgetLayout/CustomWidgetLayout.xml");
}

void click(QWidget *pWidget, QPoint pos = {})
{
    QTRY_VERIFY(pWidget->isVisible());
    QTest::mouseClick(pWidget, Qt::LeftButton, {}, pos.isNull() ? pWidget->rect().center() : pos);
}

void type(QWidget *pWidget, const QString &strText)
{
    for (const QChar character : strText) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
        QApplication::sendEvent(pWidget, &key);
    }
}

/// "x,y wxh" of every shown pane, in pane order; "-" for a hidden one.
QString paneGeometry(const QList<QWidget *> &panes)
{
    QStringList parts;
    for (const QWidget *pPane : panes) {
        const QRect r = pPane->geometry();
        parts << (pPane->isVisible() ? QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                                     : QString("-"));
    }
    return parts.join(" | ");
}

} // namespace

/// A layout drawn in the editor, on real windows, reaches the video wall through the file and the picker.
class CustomLayoutRoadX11Test : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void drawNameSaveAndPick();
};

void CustomLayoutRoadX11Test::drawNameSaveAndPick()
{
    const QString strName = QString::fromUtf8("东门岗亭");
    support::writeFile(layoutFile(), "<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n<WidgetLayout/>\r\n");

    auto *pEditor = new vorel::CustomLayoutEdit;
    const QPointer<vorel::CustomLayoutEdit> pGuard(pEditor);
    pEditor->show();
    QVERIFY(QTest::qWaitForWindowExposed(pEditor));

    // Add, and name the layout in the dialog that opens. The answer waits for that dialog, however late it comes.
    bool bNamed = false;
    {
        support::NextModal name([&](QWidget *pNameDialog) {
            auto *pEdit = pNameDialog->findChild<QLineEdit *>("m_pNameEdit");
            type(pEdit, strName);
            QTest::mouseClick(pNameDialog->findChild<QPushButton *>("btnConfirm"), Qt::LeftButton);
            bNamed = true;
        });
        click(pEditor->findChild<QPushButton *>("m_pBtnAdd"));
    }
    QVERIFY(bNamed);
    auto *pList = pEditor->findChild<QListWidget *>("m_pLayoutListWidget");
    QTRY_COMPARE(pList->count(), 1);
    QCOMPARE(pList->currentItem()->text(), strName);

    // Merge the four top-left cells of the 3 x 3 grid (cells of 224 x 149) and save.
    auto *pGrid = pEditor->findChild<QWidget *>("m_pConfiguarbleLayoutWidget");
    support::dragMouse(pGrid, QPoint(100, 70), QPoint(330, 220));
    click(pEditor->findChild<QPushButton *>("m_pBtnMerge"));
    click(pEditor->findChild<QPushButton *>("btnConfirm"));
    {
        // Everything is saved, so closing asks nothing; a question that comes anyway fails the test, not hangs it.
        QString strAsked;
        support::NextModal unexpected([&](QWidget *pModal) {
            strAsked = pModal->objectName();
            pModal->close();
        });
        click(pEditor->findChild<QToolButton *>("btnClose"));
        QTRY_VERIFY(!pEditor->isVisible());
        QVERIFY2(strAsked.isEmpty(), qPrintable("closing asked: " + strAsked));
    }
    delete pEditor;

    // The file: well-formed, GB2312, CR LF line ends, the merged layout under 201.
    const QByteArray bytes = support::readFile(layoutFile());
    QCOMPARE(support::runTool("xmllint", {"--noout", layoutFile()}).iExitCode, 0);
    QVERIFY(QRegularExpression(R"(^<\?xml version=.1\.0. encoding=.GB2312.\?>\r\n)").match(bytes).hasMatch());
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    QVERIFY(bytes.contains(QTextCodec::codecForName("GB2312")->fromUnicode(strName)));
    QCOMPARE(fixture::savedCells(bytes, 201), "6 | 1,1,1 | 1,1,1 | 0,0,2,2 0,2,1,1 1,2,1,1 2,0,1,1 2,1,1,1 2,2,1,1");

    // A new video wall loads it and shows it when its button in the picker is clicked.
    QTemporaryDir dir;
    const QString strStandard = dir.filePath("standard.xml");
    support::writeFile(strStandard, fixture::file(fixture::plainEntry(4, "3 x 3", 3, 3)));
    QWidget wall;
    wall.setFixedSize(600, 450);
    QList<QWidget *> panes;
    for (int i = 0; i < 9; ++i)
        panes << new QWidget(&wall);
    vorel::WidgetLayoutMgr manager;
    QVERIFY(manager.Init(QStringList{strStandard, layoutFile()}, &wall, panes, vorel::struSplitTypeData::SplitType(4)));
    wall.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wall));

    vorel::SelectCutNum picker(&manager, nullptr);
    QObject::connect(&picker, &vorel::SelectCutNum::SignalClickedBtn, &picker, [&](int iType) {
        manager.ReDisplay(vorel::struSplitTypeData::SplitType(iType));
        picker.hide();
    });
    picker.UpdatetCustomLayoutBtns();
    picker.UpdateBtnText();
    picker.move(wall.mapToGlobal(QPoint(20, 20)));
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    auto *pCustom = qobject_cast<QToolButton *>(picker.findChild<QGridLayout *>()->itemAtPosition(7, 1)->widget());
    QCOMPARE(pCustom->text(), strName);
    click(pCustom);
    QTRY_VERIFY(picker.isHidden());
    QCOMPARE(manager.GetSplitType(), 201);
    QTRY_COMPARE(paneGeometry(panes), "0,0 400x300 | 400,0 200x150 | 400,150 200x150 | 0,300 200x150 | "
                                      "200,300 200x150 | 400,300 200x150 | - | - | -");
}

HALVEX_TEST_MAIN(CustomLayoutRoadX11Test)
#include "CustomLayoutRoadX11Test.moc"
