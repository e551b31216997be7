#include "Support/TestMain.h"

#include "RandomHands.h"
#include "RandomInput.h"

#include <QMetaMethod>
#include <QPointer>

#include <map>

namespace {

// Set HALVEX_DELETION_STEPS to give each signal more input before it counts as never fired.
int stepsPerSignal()
{
    return randominput::positiveFromEnvironment("HALVEX_DELETION_STEPS", 20);
}

// Deleting the widget, or its window, from these signals of these classes crashes inside Qt before the library has
// control again. Qt's widgets go on with themselves after they emit their own signals (accessibility updates,
// repaints, timers, the rest of a key or mouse event), and the library's signals here are emitted while Qt delivers
// an event, moves the focus, resizes or dispatches a graphics scene's press, which Qt then finishes on the deleted
// widget. Found by runs of hundreds of steps a signal, with and without the sanitizers. Where the fault lies in the Qt
// class or in how Qt delivers the signal, every class that has the signal is skipped; otherwise only those named.
struct FinishedByQt
{
    const char *szSignal;  // as signalName() spells it
    const char *szClasses; // the exported classes, separated by spaces, or "*" for every class that has the signal
};

const FinishedByQt g_finishedByQt[] = {
    {"QAbstractButton::clicked(bool)", "VolumeButton"},
    {"QAbstractButton::released()", "VolumeButton"},
    {"QAbstractButton::toggled(bool)", "*"},
    {"QAbstractItemView::clicked(QModelIndex)", "*"},
    {"QAbstractItemView::doubleClicked(QModelIndex)", "*"},
    {"QAbstractItemView::entered(QModelIndex)", "*"},
    {"QAbstractItemView::pressed(QModelIndex)", "*"},
    {"QAbstractItemView::viewportEntered()", "*"},
    {"QAbstractSlider::actionTriggered(int)", "*"},
    {"QAbstractSlider::sliderMoved(int)", "*"},
    {"QAbstractSlider::sliderReleased()", "*"},
    {"QAbstractSpinBox::editingFinished()", "*"},
    {"QComboBox::activated(int)", "*"},
    {"QComboBox::currentIndexChanged(QString)", "*"},
    {"QComboBox::currentIndexChanged(int)", "*"},
    {"QComboBox::currentTextChanged(QString)", "*"},
    {"QComboBox::editTextChanged(QString)", "*"},
    {"QComboBox::textActivated(QString)", "*"},
    {"QDateEdit::userDateChanged(QDate)", "*"},
    {"QDateTimeEdit::dateChanged(QDate)", "*"},
    {"QDateTimeEdit::dateTimeChanged(QDateTime)", "*"},
    {"QDateTimeEdit::timeChanged(QTime)", "*"},
    {"QDialog::accepted()", "*"},
    {"QDialog::finished(int)", "ChaseDialog"},
    {"QDialog::rejected()", "*"},
    {"QDockWidget::visibilityChanged(bool)", "*"},
    {"QHeaderView::geometriesChanged()", "*"},
    {"QHeaderView::sectionClicked(int)", "*"},
    {"QHeaderView::sectionPressed(int)", "*"},
    {"QHeaderView::sectionResized(int,int,int)", "*"},
    {"QHeaderView::sortIndicatorChanged(int,Qt::SortOrder)", "*"},
    {"QLineEdit::cursorPositionChanged(int,int)", "*"},
    {"QLineEdit::editingFinished()", "*"},
    {"QLineEdit::returnPressed()", "*"},
    {"QLineEdit::selectionChanged()", "*"},
    {"QLineEdit::textChanged(QString)", "*"},
    {"QLineEdit::textEdited(QString)", "*"},
    {"QListWidget::currentItemChanged(QListWidgetItem*,QListWidgetItem*)", "*"},
    {"QListWidget::currentRowChanged(int)", "*"},
    {"QListWidget::currentTextChanged(QString)", "*"},
    {"QListWidget::itemClicked(QListWidgetItem*)", "*"},
    {"QListWidget::itemDoubleClicked(QListWidgetItem*)", "*"},
    {"QListWidget::itemEntered(QListWidgetItem*)", "*"},
    {"QListWidget::itemPressed(QListWidgetItem*)", "*"},
    {"QListWidget::itemSelectionChanged()", "*"},
    {"QMenu::aboutToHide()", "*"},
    {"QMenu::hovered(QAction*)", "*"},
    {"QMenu::triggered(QAction*)", "*"},
    {"QMenuBar::hovered(QAction*)", "*"},
    {"QSpinBox::textChanged(QString)", "*"},
    {"QSpinBox::valueChanged(QString)", "*"},
    {"QSpinBox::valueChanged(int)", "*"},
    {"QTabBar::tabBarClicked(int)", "*"},
    {"QTabBar::tabBarDoubleClicked(int)", "*"},
    {"QTabBar::tabMoved(int,int)", "*"},
    {"QTabWidget::tabBarDoubleClicked(int)", "*"},
    {"QTextEdit::copyAvailable(bool)", "*"},
    {"QTextEdit::cursorPositionChanged()", "*"},
    {"QTextEdit::selectionChanged()", "*"},
    {"QTextEdit::textChanged()", "*"},
    {"QTextEdit::undoAvailable(bool)", "*"},
    {"QTimeEdit::userTimeChanged(QTime)", "*"},
    {"QTreeView::collapsed(QModelIndex)", "*"},
    {"QTreeView::expanded(QModelIndex)", "*"},
    {"vorel::AbstractItemView::SignalComboBoxTextChanged(QModelIndex)", "*"},
    {"vorel::AbstractItemView::SignalCurrentChanged(QModelIndex,QModelIndex)", "*"},
    {"vorel::AbstractItemView::SignalEditingFinished(QModelIndex)", "*"},
    {"vorel::AbstractItemView::SignalHeaderCheckStateChanged(Qt::CheckState)", "*"},
    {"vorel::BaseDialog::signalCloseButtonClicked()", "ChaseDialog"},
    {"vorel::BaseTitle::signalAppButtonClicked()", "BaseTitle"},
    {"vorel::CellListWidget::cellClicked(QWidget*)", "*"},
    {"vorel::CellListWidget::cellDoubleClicked(QWidget*)", "*"},
    {"vorel::CellListWidget::cellEntered(QWidget*)", "*"},
    {"vorel::CellListWidget::cellPressed(QWidget*)", "*"},
    {"vorel::CellListWidget::currentCellChanged(QWidget*,QWidget*)", "*"},
    {"vorel::ChaseDialog::SignalCancel()", "*"},
    {"vorel::FancyTitle::SignalWndSizeStatusChanged()", "*"},
    {"vorel::FilterComboBox::SignalActivated(QModelIndex)", "*"},
    {"vorel::FilterLineEdit::SignalFilterChanged(QString)", "*"},
    {"vorel::FilterViewContainer::SignalClicked(QModelIndex)", "*"},
    {"vorel::LineEdit::SignalEditingFinished(QString)", "*"},
    {"vorel::LineEdit::SignalFocusIn()", "*"},
    {"vorel::MultilevelComboBox::SignalCurrentChanged(QModelIndex,QModelIndex)", "*"},
    {"vorel::MultilevelComboBox::SignalCurrentIndexChanged(QModelIndex)", "*"},
    {"vorel::Progress::SignalCancel()", "*"},
    {"vorel::RadioEditComb::SignalSelected(int)", "*"},
    {"vorel::ScheduleFrame::SignalScenceSelected(bool)", "*"},
    {"vorel::SearchEdit::textChanged(QString)", "*"},
    {"vorel::SearchLineEdit::SignalFilterChanged(QString)", "*"},
    {"vorel::SearchLineEdit::SignalSearch()", "*"},
    {"vorel::Slider::SignalValueChangedReleased(int)", "*"},
    {"vorel::Switch::checkedChanged(QString)", "*"},
    {"vorel::Switch::signalOFF()", "*"},
    {"vorel::Switch::signalON()", "*"},
    {"vorel::Switch::signalSwitch(bool)", "*"},
    {"vorel::TextEdit::SignalTextChanged(QString)", "*"},
    {"vorel::TimeEdit::signalClicked()", "*"},
    {"vorel::TimeSliderFilterPopup::SignalFilter(QList<int>)", "*"},
    {"vorel::ValidateLineEdit::SignalTextChanged(QString)", "*"},
    {"vorel::Widget::signalHeightIsZero()", "*"},
    {"vorel::Widget::signalWidthIsZero()", "*"},
};

bool isFinishedByQt(const char *szClass, const QString &strSignal)
{
    for (const FinishedByQt &known : g_finishedByQt) {
        if (strSignal != QLatin1String(known.szSignal))
            continue;
        const QStringList classes = QString::fromLatin1(known.szClasses).split(' ');
        return classes.contains(QLatin1String("*")) || classes.contains(QLatin1String(szClass));
    }
    return false;
}

/// What the slot deletes.
enum class Victim {
    Widget,
    Window,
};

const QMetaObject *metaObjectOf(const char *szClass)
{
    for (const randominput::ExportedWidget &exported : randominput::exportedWidgets()) {
        if (qstrcmp(exported.szClass, szClass) == 0)
            return exported.pMetaObject;
    }
    return nullptr;
}

/// The signals of the class and of the Qt classes between it and QWidget, through which it also reports
/// (pressed, clicked, toggled, finished, ...). QWidget's and QObject's own are left out.
QList<int> signalIndexes(const QMetaObject *pMeta)
{
    QList<int> indexes;
    for (int i = QWidget::staticMetaObject.methodCount(); i < pMeta->methodCount(); ++i) {
        const QMetaMethod method = pMeta->method(i);
        if (method.methodType() == QMetaMethod::Signal && !(method.attributes() & QMetaMethod::Cloned))
            indexes << i;
    }
    return indexes;
}

/// The signal as the class that declares it spells it: "QAbstractButton::clicked(bool)".
QString signalName(const QMetaMethod &method)
{
    return QString("%1::%2").arg(method.enclosingMetaObject()->className(), method.methodSignature());
}

/// The object of the class under test: the widget that the factory made, or the first of its descendants of that
/// class, or the first of the host's (a toast that the host's window owns).
QWidget *findUnderTest(QWidget *pMade, QWidget *pHost, const QMetaObject *pMeta)
{
    for (QWidget *pRoot : {pMade, pHost}) {
        if (pRoot->metaObject()->inherits(pMeta))
            return pRoot;
        for (QWidget *pChild : pRoot->findChildren<QWidget *>()) {
            if (pChild->metaObject()->inherits(pMeta))
                return pChild;
        }
    }
    return nullptr;
}

/// Deletes the widget, or the window that holds it, from the slot of the signal that it is connected to, as a
/// host's handler may. For a widget that is a window of its own (a dialog, a popup), its window is the one that
/// holds its parent.
class Striker : public QObject
{
    Q_OBJECT

public:
    Striker(QWidget *pWidget, Victim victim)
        : m_pWidget(pWidget)
        , m_victim(victim)
    {}

    bool hasFired() const { return m_bFired; }

    /// The widget that the strike deleted, null once it is gone.
    const QPointer<QWidget> &doomed() const { return m_pDoomed; }

public slots:
    void strike()
    {
        if (m_bFired || !m_pWidget)
            return;
        m_bFired = true;
        QWidget *pDoomed = m_pWidget->window();
        if (m_victim == Victim::Widget)
            pDoomed = m_pWidget;
        else if (pDoomed == m_pWidget && m_pWidget->parentWidget())
            pDoomed = m_pWidget->parentWidget()->window();
        m_pDoomed = pDoomed;
        delete pDoomed;
    }

private:
    QPointer<QWidget> m_pWidget;
    const Victim m_victim;
    bool m_bFired = false;
    QPointer<QWidget> m_pDoomed;
};

} // namespace

class DeletingSlotTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<randominput::Surroundings> m_pSurroundings;
    std::map<QString, int> m_firings; // "Class/Declarer::signal(...)" -> the passes in which it fired
    int m_iRuns = 0;
    int m_iSteps = 0;

private slots:
    void initTestCase()
    {
        qInfo("deleting slots: seed %u, at most %d steps a signal", randominput::baseSeed(), stepsPerSignal());
        m_pSurroundings = std::make_unique<randominput::Surroundings>();
        QStringList unknown;
        for (const randominput::Entry &entry : randominput::registry()) {
            if (!metaObjectOf(entry.szClass))
                unknown << QLatin1String(entry.szClass);
        }
        QVERIFY2(unknown.isEmpty(), qPrintable("not exported widget classes: " + unknown.join(", ")));
    }

    void cleanupTestCase()
    {
        m_pSurroundings.reset();
        QStringList silent;
        for (const auto &[strSignal, iPasses] : m_firings) {
            if (iPasses == 0)
                silent << strSignal;
        }
        qInfo("deleting slots: %d runs, %d steps; %d of %d signals never fired:", m_iRuns, m_iSteps, int(silent.size()),
              int(m_firings.size()));
        for (const QString &strSignal : qAsConst(silent))
            qInfo().noquote() << "  " << strSignal;
    }

    void survivesASlotThatDeletes_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("window");
        const std::vector<randominput::Entry> &entries = randominput::registry();
        for (Victim victim : {Victim::Widget, Victim::Window}) {
            const char *szVictim = victim == Victim::Widget ? "widget" : "window";
            for (int i = 0; i < int(entries.size()); ++i) {
                const char *szClass = entries[size_t(i)].szClass;
                const QMetaObject *pMeta = metaObjectOf(szClass);
                if (!pMeta)
                    continue;
                for (int iSignal : signalIndexes(pMeta)) {
                    QTest::addRow("%s/%s/%s", szClass, qPrintable(signalName(pMeta->method(iSignal))), szVictim)
                        << i << iSignal << (victim == Victim::Window);
                }
            }
        }
    }

    void survivesASlotThatDeletes()
    {
        QFETCH(int, entry);
        QFETCH(int, signal);
        QFETCH(bool, window);
        const randominput::Entry &made = randominput::registry().at(size_t(entry));
        const QMetaObject *pMeta = metaObjectOf(made.szClass);
        const QString strName = signalName(pMeta->method(signal));
        if (isFinishedByQt(made.szClass, strName))
            QSKIP("Qt goes on with the deleted widget after this signal");
        int &iPasses = m_firings[QString("%1/%2").arg(made.szClass, strName)];

        const randominput::Closer closer;
        QPointer<QWidget> pHost = new QWidget;
        pHost->resize(900, 700);
        const QPointer<QWidget> pMade = made.make(pHost, true);
        QVERIFY(pMade);
        pHost->show();
        pMade->show();
        QWidget *pUnderTest = findUnderTest(pMade, pHost, pMeta);
        QVERIFY2(pUnderTest, made.szClass);

        Striker striker(pUnderTest, window ? Victim::Window : Victim::Widget);
        const QMetaMethod strike = Striker::staticMetaObject.method(Striker::staticMetaObject.indexOfSlot("strike()"));
        QVERIFY(QObject::connect(pUnderTest, pUnderTest->metaObject()->method(signal), &striker, strike));

        // The same input as the random-input test gives the filled widget.
        const QByteArray tag = QByteArray(made.szClass) + "/filled";
        randominput::Hands hands(pMade, randominput::baseSeed() ^ qHash(tag));
        ++m_iRuns;
        m_iSteps += hands.play(stepsPerSignal(), [&striker] { return striker.hasFired(); });
        if (striker.hasFired()) {
            ++iPasses;
            QVERIFY(!striker.doomed());
            // Whatever is left takes more input.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            m_iSteps += hands.play(2);
        }

        delete pHost;
        QCoreApplication::processEvents();
        QVERIFY(!pMade);
    }
};

HALVEX_TEST_MAIN(DeletingSlotTest)
#include "DeletingSlotTest.moc"
