/*
 * Feeds randomly damaged layout files to the layout manager and the grid editor, and passes when
 * both get through all rounds without a crash or hang. Each round takes the next seed, damages a
 * copy, writes it over the same temporary file and runs it through a fresh manager and then a
 * fresh editor. One generator supplies every draw, from the damage to the mouse positions, so a
 * round can only be repeated by running those before it. The container and its panes are reused by
 * all the managers.
 */
#include "LayoutFixture.h"

#include "Support/System.h"
#include "Support/TestMain.h"

#include <vorel/SplitLayout/ConfigurableLayoutWidget.h>
#include <vorel/SplitLayout/WidgetLayoutMgr.h>

#include <QRandomGenerator>
#include <QRegularExpression>

using vorel::ConfigurableLayoutWidget;
using vorel::WidgetLayoutMgr;
using SplitType = vorel::struSplitTypeData::SplitType;

namespace {

// Fixed, so that each run damages the same bytes in the same way; adding or dropping a draw
// anywhere shifts the rounds after it.
constexpr quint32 kSeed = 20261229;
constexpr int kRounds = 400;
constexpr int kPanes = 64;

const QList<QByteArray> kExtremes{"-1",  "0",   "-2147483648", "2147483647", "2000000000", "99999999999",
                                  "256", "257", "255",         "-0",         "1e9",        ""};

/// Layouts drawn in the editor, with a merged window each, as the custom seed.
QByteArray customSeed()
{
    QString strBody;
    const QStringList names{"Lobby", QString::fromUtf8("大厅东门"), "A&B <h1>x", "Dock", "Yard"};
    // Types 201 to 205 get square grids of 3, 4, 5, 6 and again 3 cells a side, since 3 + i % 4
    // wraps at the fifth name.
    for (int i = 0; i < names.size(); ++i) {
        QStringList cells = fixture::grid(3 + i % 4, 3 + i % 4).mid(2);
        cells.prepend("0,0,2,2");
        strBody += fixture::entry(201 + i, names.at(i), 3 + i % 4, 3 + i % 4, cells);
    }
    return fixture::file(strBody);
}

/// Damages the bytes in one to three ways: cut short, bits flipped, numbers swapped for extreme ones.
QByteArray damaged(QByteArray bytes, QRandomGenerator &random)
{
    // The upper bound is exclusive, so one to three steps run; the loop ends early once nothing is
    // left, since the draws below need a size above zero.
    const int iSteps = random.bounded(1, 4);
    for (int i = 0; i < iSteps && !bytes.isEmpty(); ++i) {
        switch (random.bounded(3)) {
        case 0:
            // Keeps 0 to size - 1 bytes, so a cut takes at least one byte and can empty the file.
            bytes.truncate(random.bounded(bytes.size()));
            break;
        case 1:
            for (int j = random.bounded(1, 9); j > 0; --j) {
                const int iAt = random.bounded(bytes.size());
                bytes[iAt] = char(bytes.at(iAt) ^ (1 << random.bounded(8)));
            }
            break;
        default: {
            static const QRegularExpression number("-?\\d+");
            QList<QRegularExpressionMatch> matches;
            // Latin-1 gives one character for each byte, so a match position in the string is also
            // the byte position that replace() needs, even after multi-byte names.
            for (auto it = number.globalMatch(QString::fromLatin1(bytes)); it.hasNext();)
                matches << it.next();
            // A swap can change how many numbers there are: 1e9 is found again as 1 and 9, and an
            // empty value can remove one, so the list is checked on each pass.
            for (int j = random.bounded(1, 12); j > 0 && !matches.isEmpty(); --j) {
                const QRegularExpressionMatch match = matches.takeAt(random.bounded(matches.size()));
                bytes.replace(match.capturedStart(), match.capturedLength(),
                              kExtremes.at(random.bounded(kExtremes.size())));
                matches.clear(); // positions moved; look again next time
                for (auto it = number.globalMatch(QString::fromLatin1(bytes)); it.hasNext();)
                    matches << it.next();
            }
        }
        }
    }
    return bytes;
}

/// Every Type the file still names, plus the standard ones.
QVector<SplitType> typesIn(const QByteArray &bytes)
{
    QVector<SplitType> types;
    for (int type : {0, 1, 2, 3, 4, 8, 17, 100, 108, 201, 203, 205, 400})
        types << SplitType(type);
    static const QRegularExpression typeText("<Type>([^<]*)</Type>");
    // Text that is no int, such as 1e9 or 99999999999, converts to 0, and a type may appear twice.
    // The fixed types above keep the list from being empty, which runManager() needs for last().
    for (auto it = typeText.globalMatch(QString::fromLatin1(bytes)); it.hasNext();)
        types << SplitType(it.next().captured(1).toInt());
    return types;
}

// Receives from countWarnings() whatever is not a warning, so that test output and fatal messages
// still get through.
QtMessageHandler g_previousHandler = nullptr;
int g_iWarnings = 0;

// Damaged files are expected to draw warnings (a malformed file, a grid of span 0); they are counted, not shown.
void countWarnings(QtMsgType type, const QMessageLogContext &context, const QString &strMessage)
{
    if (type == QtWarningMsg)
        ++g_iWarnings;
    else
        g_previousHandler(type, context, strMessage);
}

} // namespace

class DamagedLayoutFilesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void damagedFilesBreakNothing();

private:
    void runManager(const QString &strFile, const QVector<SplitType> &types, QRandomGenerator &random);
    void runEditor(const QString &strFile, QRandomGenerator &random);

    QTemporaryDir m_dir;
    QList<QByteArray> m_seeds;
    QWidget m_container;
    QList<QWidget *> m_panes;
};

void DamagedLayoutFilesTest::initTestCase()
{
    for (const char *szSeed : {":/seeds/standard.xml", ":/seeds/wide.xml"})
        m_seeds << support::readFile(szSeed);
    m_seeds << customSeed();
    // A seed without a complete entry would let its rounds pass while exercising next to nothing.
    for (const QByteArray &seed : qAsConst(m_seeds))
        QVERIFY(seed.contains("</ElementConfig>"));
    m_container.resize(800, 450);
    for (int i = 0; i < kPanes; ++i)
        m_panes << new QWidget(&m_container);
    m_container.show();
    g_previousHandler = qInstallMessageHandler(countWarnings);
}

void DamagedLayoutFilesTest::cleanupTestCase()
{
    qInstallMessageHandler(g_previousHandler);
    qInfo("%d warnings from damaged files", g_iWarnings);
}

void DamagedLayoutFilesTest::damagedFilesBreakNothing()
{
    QRandomGenerator random(kSeed);
    const QString strFile = m_dir.filePath("damaged.xml");
    for (int iRound = 0; iRound < kRounds; ++iRound) {
        const QByteArray bytes = damaged(m_seeds.at(iRound % m_seeds.size()), random);
        support::writeFile(strFile, bytes);
        runManager(strFile, typesIn(bytes), random);
        runEditor(strFile, random);
    }
}

void DamagedLayoutFilesTest::runManager(const QString &strFile, const QVector<SplitType> &types,
                                        QRandomGenerator &random)
{
    WidgetLayoutMgr manager;
    manager.Init(QStringList{strFile}, &m_container, m_panes, SplitType(2));
    for (SplitType type : types) {
        manager.ReDisplay(type);
        QWidget *pPane = m_panes.at(random.bounded(kPanes));
        for (int direction = 0; direction < 4; ++direction)
            manager.GetWidget(pPane, WidgetLayoutMgr::Direction(direction));
        int iRows = 0, iColumns = 0;
        manager.GetWidgetSpan(pPane, iRows, iColumns);
        manager.GetVirtualWndCountByType(type);
        QList<QWidget *> widgets;
        manager.GetLayoutWidgets(widgets);
        manager.SwitchDisplay(random.bounded(kPanes), random.bounded(kPanes));
        manager.ShowMaximized(pPane);
        manager.ShowNormal();
        // Lays the panes out now, so that bad spans and stretches are worked through for each
        // type; no event loop runs in between to do it.
        m_container.layout()->activate();
    }
    manager.GetSuitableLayoutType(random.bounded(-5, 70), random.bounded(-5, 70));
    manager.GetSuitableLayoutType(0, INT_MAX);
    manager.ReLoadCustomLayout(strFile);
    manager.ReDisplay(types.last());
}

void DamagedLayoutFilesTest::runEditor(const QString &strFile, QRandomGenerator &random)
{
    ConfigurableLayoutWidget editor;
    editor.setFixedSize(676, 450);
    editor.Init(strFile);
    QVector<vorel::LayoutConfigStruct> configs;
    editor.GetCustomLayoutConfigs(configs);
    for (const vorel::LayoutConfigStruct &config : qAsConst(configs)) {
        editor.LoadLayoutElementConfig(config.type);
        // Paints into a pixmap, so the drawing code runs although the editor is never shown.
        editor.grab();
        for (int i = 0; i < 3; ++i) {
            // Points fall up to five pixels before the left and top edges and a few beyond the 676
            // x 450 area, so drags also start and end outside the widget.
            const QPoint from(random.bounded(-5, 680), random.bounded(-5, 455));
            fixture::drag(&editor, from, {QPoint(random.bounded(-5, 680), random.bounded(-5, 455))});
            editor.ExecOpeartion(ConfigurableLayoutWidget::OpeartionType(random.bounded(2)));
        }
        editor.grab();
        if (editor.IsChanged())
            editor.Save(config.name);
    }
    if (!configs.isEmpty() && random.bounded(4) == 0)
        editor.RemoveLayoutElementConfig(configs.first().type);
    editor.AddLayoutElementConfig(3, 3);
    editor.Save("New");
}

HALVEX_TEST_MAIN(DamagedLayoutFilesTest)
#include "DamagedLayoutFilesTest.moc"
