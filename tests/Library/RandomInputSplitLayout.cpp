#include "RandomInputFill.h"
#include "SplitLayout/LayoutFixture.h"
#include "Support/System.h"

#include <vorel/Common/Paths.h>
#include <vorel/SplitLayout/ConfigurableLayoutWidget.h>
#include <vorel/SplitLayout/CustomLayoutEdit.h>
#include <vorel/SplitLayout/SelectCutNum.h>
#include <vorel/SplitLayout/WidgetLayoutMgr.h>

#include <QFile>
#include <QTemporaryDir>

using namespace vorel;
using namespace randominput;

namespace {

using SplitType = struSplitTypeData::SplitType;

/// The custom layouts that the editor and the picker read beside the program; removed when the run ends.
class CustomLayouts
{
public:
    ~CustomLayouts()
    {
        if (!m_strPath.isEmpty())
            QFile::remove(m_strPath);
    }

    /// Two saved layouts when filled, no file at all when empty. Names are written as the file holds them.
    void reset(bool bFilled)
    {
        m_strPath = GetTargetPathFile("WidgetLayout/CustomWidgetLayout.xml");
        if (bFilled)
            support::writeFile(m_strPath, fixture::file(fixture::plainEntry(201, "Lobby &amp; gate", 3, 3)
                                                        + fixture::plainEntry(202, "Car park", 2, 4)));
        else
            QFile::remove(m_strPath);
    }

private:
    QString m_strPath;
};

void resetCustomLayouts(bool bFilled)
{
    static CustomLayouts layouts;
    layouts.reset(bFilled);
}

/// The standard split layouts of a host with sixteen panes.
QString standardLayouts()
{
    return fixture::plainEntry(1, "1", 1, 1) + fixture::plainEntry(2, "4", 2, 2) + fixture::plainEntry(3, "9", 3, 3)
           + fixture::plainEntry(5, "16", 4, 4) + fixture::plainEntry(100, "2", 1, 2);
}

/// A layout file of the run's own, written afresh for every widget.
QString sampleFile(const QString &strName, const QString &strEntries)
{
    static QTemporaryDir dir;
    const QString strPath = dir.filePath(strName);
    support::writeFile(strPath, fixture::file(strEntries));
    return strPath;
}

/// The hidden pane container of the picker's layout manager, which it keeps alive for as long as the picker:
/// its child, deleted after the picker's own destructor has run.
class ManagerKeeper : public QWidget
{
public:
    WidgetLayoutMgr manager;
};

QWidget *cutPicker(QWidget *pParent, bool bFilled)
{
    resetCustomLayouts(bFilled);
    if (!bFilled)
        return new SelectCutNum(nullptr, pParent);
    auto *pKeeper = new ManagerKeeper;
    pKeeper->manager.Init(sampleFile("WidgetLayout.xml", standardLayouts()), pKeeper, {}, SplitType(1));
    auto *pPicker = new SelectCutNum(&pKeeper->manager, pParent);
    pKeeper->setParent(pPicker);
    pPicker->UpdatetCustomLayoutBtns();
    pPicker->UpdateBtnText();
    pPicker->SetMaxWndNum(9, false);
    return pPicker;
}

const Registration splitLayout({
    {"ConfigurableLayoutWidget",
     [](QWidget *pParent, bool bFilled) -> QWidget * {
         auto *pWidget = new ConfigurableLayoutWidget(pParent);
         if (bFilled) {
             pWidget->Init(sampleFile("Custom.xml", fixture::plainEntry(201, "Lobby &amp; gate", 3, 3)));
             pWidget->LoadLayoutElementConfig(SplitType(201));
         }
         return pWidget;
     }},
    {"CustomLayoutEdit",
     [](QWidget *pParent, bool bFilled) -> QWidget * {
         resetCustomLayouts(bFilled);
         return new CustomLayoutEdit(pParent);
     }},
    {"SelectCutNum", cutPicker},
});

} // namespace
