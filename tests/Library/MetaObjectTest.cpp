#include "Support/TestMain.h"

#include "PublicHeaders.inc"

#include <QMetaMethod>
#include <QSignalSpy>

#include <type_traits>
#include <vector>

// As a host that carries the roles in QVariants declares them.
Q_DECLARE_METATYPE(vorel::ItemDataRole)

using namespace vorel;

namespace {

struct ExportedClass
{
    const char *szName;
    const QMetaObject *pMetaObject;
};

template <typename T>
void collect(std::vector<ExportedClass> &classes, const char *szName)
{
    if constexpr (std::is_base_of_v<QObject, T>)
        classes.push_back({szName, &T::staticMetaObject});
}

/// Every exported QObject class, taken from the public headers when the tests were configured.
const std::vector<ExportedClass> &exportedQObjectClasses()
{
    static const std::vector<ExportedClass> classes = [] {
        std::vector<ExportedClass> found;
#define HALVEX_NAMESPACE(Name) using namespace Name;
#define HALVEX_CLASS(Name) collect<Name>(found, #Name);
#include "ExportedClasses.inc"
#undef HALVEX_CLASS
#undef HALVEX_NAMESPACE
        return found;
    }();
    return classes;
}

/// Lists the faults one a line, since a test message is cut short.
bool noFaults(const QStringList &faults)
{
    for (const QString &strFault : faults)
        qInfo().noquote() << strFault;
    return faults.isEmpty();
}

// Events and style options live for one direct call of a delegate's handlers; no queued call could carry them.
const QList<QByteArray> kOnlyInDirectCalls{"QMouseEvent*", "QHoverEvent*", "QHelpEvent*", "QStyleOptionViewItem"};

// In the meta-object system and in style-sheet type selectors these are their bases, by design.
const QStringList kWithoutOwnMetaObject{"FilePathButton", "HeightItemDelegate", "HBoxLayout", "BaseWidgetAction"};

QString unqualified(const char *szName)
{
    return QString::fromLatin1(szName).section(QLatin1String("::"), -1);
}

/// Sends what a host sends to the library's slots.
class Host : public QObject
{
    Q_OBJECT

signals:
    void rank(int iRank);
};

} // namespace

class MetaObjectTest : public QObject
{
    Q_OBJECT

private slots:
    void everyQObjectClassHasItsOwnMetaObject();
    void signalAndSlotTypesAreRegistered();
    void signalsConnectByTheirSpelling_data();
    void signalsConnectByTheirSpelling();
    void slotsConnectByTheirSpelling();
    void hostDeclaresTheRoleType();
};

void MetaObjectTest::everyQObjectClassHasItsOwnMetaObject()
{
    QVERIFY(exportedQObjectClasses().size() > 100);

    // Without Q_OBJECT a class reports its base, and neither qobject_cast nor its signals work for the host.
    QStringList faults;
    for (const ExportedClass &exported : exportedQObjectClasses()) {
        const QString strName = QLatin1String(exported.szName);
        if (unqualified(exported.pMetaObject->className()) != strName && !kWithoutOwnMetaObject.contains(strName))
            faults << QString::fromLatin1("%1 reports %2").arg(exported.szName, exported.pMetaObject->className());
    }
    QVERIFY(noFaults(faults));
}

void MetaObjectTest::signalAndSlotTypesAreRegistered()
{
    // A queued connection or a signal spy needs each argument type by the name that the signature spells.
    QStringList faults;
    for (const ExportedClass &exported : exportedQObjectClasses()) {
        const QMetaObject *pMeta = exported.pMetaObject;
        if (unqualified(pMeta->className()) != QLatin1String(exported.szName))
            continue; // its own methods are not there to check
        for (int i = pMeta->methodOffset(); i < pMeta->methodCount(); ++i) {
            const QMetaMethod method = pMeta->method(i);
            const bool bForHosts =
                method.methodType() == QMetaMethod::Signal
                || (method.methodType() == QMetaMethod::Slot && method.access() == QMetaMethod::Public);
            if (!bForHosts)
                continue;
            for (const QByteArray &type : method.parameterTypes()) {
                if (QMetaType::type(type.constData()) == QMetaType::UnknownType && !kOnlyInDirectCalls.contains(type))
                    faults << QString::fromLatin1("%1::%2: %3").arg(exported.szName, method.methodSignature(), type);
            }
        }
    }
    QVERIFY(noFaults(faults));
}

void MetaObjectTest::signalsConnectByTheirSpelling_data()
{
    using Make = QObject *(*)();
    QTest::addColumn<void *>("make");
    QTest::addColumn<QByteArray>("signal");

    const auto row = [](const char *szName, Make make, const char *szSignal) {
        QTest::newRow(szName) << reinterpret_cast<void *>(make) << QByteArray(szSignal);
    };
    row(
        "drag filter", [] { return static_cast<QObject *>(new FileDragFilter); },
        SIGNAL(SignalDragFileList(QStringList)));
    row(
        "rank slider, int", [] { return static_cast<QObject *>(new RankSlider); }, SIGNAL(SignalRankChanged(int)));
    row(
        "rank slider, text", [] { return static_cast<QObject *>(new RankSlider); }, SIGNAL(SignalRankChanged(QString)));
    row(
        "fancy line edit", [] { return static_cast<QObject *>(new FancyLineEdit); },
        SIGNAL(SignalButtonClicked(FancyLineEdit::Side)));
    row(
        "search box", [] { return static_cast<QObject *>(new SearchLineEdit); },
        SIGNAL(SignalFilterChanged(const QString &)));
    row(
        "tool box", [] { return static_cast<QObject *>(new CustomToolBox); }, SIGNAL(SignalClickedItem(int, bool)));
    row(
        "snapshot", [] { return static_cast<QObject *>(new SnapShotDialog); }, SIGNAL(SignalPreviewChanged(QString)));
    row(
        "begin and end calendar", [] { return static_cast<QObject *>(new BeginEndCalendarWidget); },
        SIGNAL(SignalDateTimeChanged(QDateTime, QDateTime)));
    row(
        "level filter", [] { return static_cast<QObject *>(new TimeSliderFilterPopup(nullptr)); },
        SIGNAL(SignalFilter(const QList<int> &)));
    row(
        "tag dialog", [] { return static_cast<QObject *>(new TagEditDialog); },
        SIGNAL(SignalSaveInput(QString, QString)));
    row(
        "time frame", [] { return static_cast<QObject *>(new ScheduleTimeFrame); },
        SIGNAL(SignalEditingFinished(QTime, QTime)));
    row(
        "day select", [] { return static_cast<QObject *>(new ScheduleDaySelect(nullptr, true)); },
        SIGNAL(SignalCheckedDay(int)));
    row(
        "layout grid", [] { return static_cast<QObject *>(new ConfigurableLayoutWidget); },
        SIGNAL(SignalRowColChanged(int, int)));
    row(
        "layout editor", [] { return static_cast<QObject *>(new CustomLayoutEdit); },
        SIGNAL(SignalConfigChanged(CustomLayoutEdit::ConfigChangedType, SplitTypeData::SplitType)));
    row(
        "picture list", [] { return static_cast<QObject *>(new PicLabelList); }, SIGNAL(SignalSetPageInfo(uint, uint)));
}

void MetaObjectTest::signalsConnectByTheirSpelling()
{
    QFETCH(void *, make);
    QFETCH(QByteArray, signal);

    const std::unique_ptr<QObject> pObject(reinterpret_cast<QObject *(*)()>(make)());
    // The spy connects by the string, and warns (which fails the test) on an argument type it cannot queue.
    const QSignalSpy spy(pObject.get(), signal.constData());
    QVERIFY2(spy.isValid(), signal.constData());
}

void MetaObjectTest::slotsConnectByTheirSpelling()
{
    Host host;
    RankSlider slider;
    slider.SetTickStrings({"Low", "Middle", "High"});
    QVERIFY(QObject::connect(&host, SIGNAL(rank(int)), &slider, SLOT(OnSetRankValue(int))));
    emit host.rank(2);
    QCOMPARE(slider.GetCurTickString(), "High");
}

void MetaObjectTest::hostDeclaresTheRoleType()
{
    // The host's declaration and the library's registration by name are one type.
    QCOMPARE(qMetaTypeId<vorel::ItemDataRole>(), QMetaType::type("vorel::ItemDataRole"));
    TreeView view;
    QSignalSpy spy(&view, SIGNAL(SignalClicked(QModelIndex, vorel::ItemDataRole)));
    emit view.SignalClicked(QModelIndex(), vorel::FirstPixmapRole);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(1).value<vorel::ItemDataRole>(), vorel::FirstPixmapRole);
}

HALVEX_TEST_MAIN(MetaObjectTest)
#include "MetaObjectTest.moc"
