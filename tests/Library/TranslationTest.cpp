#include "Support/TestMain.h"

#include <vorel/Calendar/BeginEndCalendarWidget.h>
#include <vorel/Calendar/CalendarTimeWidget.h>
#include <vorel/Charts/TagEditDialog.h>
#include <vorel/Controls/FilterLineEdit.h>
#include <vorel/Dialogs/BaseDialog.h>
#include <vorel/Dialogs/Progress.h>
#include <vorel/ItemViews/ComboBoxModel.h>
#include <vorel/ItemViews/PageInfo.h>
#include <vorel/Pictures/PictureFrame.h>
#include <vorel/Pictures/PrintCaptureDialog.h>
#include <vorel/Schedule/ScheduleFrame.h>
#include <vorel/Schedule/ScheduleWidget.h>
#include <vorel/SplitLayout/CustomLayoutEdit.h>
#include <vorel/SplitLayout/SelectCutNum.h>
#include <vorel/Windows/BaseTitle.h>

#include <QTranslator>

namespace {

/// Translates every text into its context and source, so that a widget shows where its text was looked up.
class ContextTranslator : public QTranslator
{
public:
    QString translate(const char *szContext, const char *szSource, const char * = nullptr, int = -1) const override
    {
        return QString::fromLatin1("%1|%2").arg(QLatin1String(szContext), QString::fromUtf8(szSource));
    }

    bool isEmpty() const override { return false; }
};

using Make = QWidget *(*)();

template <typename T>
QWidget *make()
{
    return new T;
}

template <typename T>
QWidget *makeWithoutParent()
{
    return new T(nullptr);
}

QWidget *makePicker()
{
    auto *pPicker = new vorel::SelectCutNum(nullptr, nullptr);
    pPicker->UpdateBtnText();
    return pPicker;
}

QWidget *makeWeekWithHoliday()
{
    auto *pWeek = new vorel::ScheduleFrame;
    pWeek->LoadHoliday();
    return pWeek;
}

/// The values of one property over a widget and all its descendants.
QStringList propertyTexts(const QWidget *pWidget, const char *szProperty)
{
    QStringList texts;
    QList<const QObject *> objects{pWidget};
    for (const QObject *pChild : pWidget->findChildren<QObject *>())
        objects << pChild;
    for (const QObject *pObject : objects) {
        const QVariant value = pObject->property(szProperty);
        if (value.isValid() && !value.toString().isEmpty())
            texts << value.toString();
    }
    return texts;
}

} // namespace

Q_DECLARE_METATYPE(Make)

class TranslationTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void widgetsShowTextsOfTheirContexts_data();
    void widgetsShowTextsOfTheirContexts();
    void modelsTranslateTheirItems();

private:
    ContextTranslator m_translator;
};

void TranslationTest::initTestCase()
{
    QVERIFY(QCoreApplication::installTranslator(&m_translator));
}

void TranslationTest::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_translator);
}

void TranslationTest::widgetsShowTextsOfTheirContexts_data()
{
    QTest::addColumn<Make>("make");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QString>("expected");

    const auto row = [](const char *szName, Make make, const char *szProperty, const char *szExpected) {
        QTest::newRow(szName) << make << QByteArray(szProperty) << QString::fromUtf8(szExpected);
    };
    // Class texts are looked up under the class name with its namespace, designer forms under the form's name.
    row("filter field", &make<vorel::FilterLineEdit>, "placeholderText", "vorel::FilterLineEdit|Filter");
    row("title bar form", &make<vorel::BaseTitle>, "windowTitle", "BaseTitle|BaseTitle");
    row("dialog form, confirm", &make<vorel::BaseDialog>, "text", "BaseDialog|Confirm");
    row("dialog form, cancel", &make<vorel::BaseDialog>, "text", "BaseDialog|Cancel");
    row("progress", &make<vorel::Progress>, "windowTitle", "vorel::Progress|Progress");
    row("calendar time form, label", &make<vorel::CalendarTimeWidget>, "text", "CalendarTimeWidgetClassUi|Time:");
    row("calendar time form, button", &make<vorel::CalendarTimeWidget>, "text", "CalendarTimeWidgetClassUi|Confirm");
    row("range calendar form", &make<vorel::BeginEndCalendarWidget>, "text", "BeginEndCalendarWidgetClassUi|Begin");
    row("page bar", &make<vorel::PageInfo>, "text", "vorel::PageInfo|Previous");
    row("tag dialog", &make<vorel::TagEditDialog>, "windowTitle", "vorel::TagEditDialog|Edit Tag");
    row("week grid", &makeWeekWithHoliday, "text", "vorel::ScheduleFrame|Holiday");
    row("template dialog", &make<vorel::ScheduleWidget>, "windowTitle", "vorel::ScheduleWidget|Templates Management");
    row("layout editor", &make<vorel::CustomLayoutEdit>, "windowTitle", "CustomLayoutEdit|Edit Custom Layout");
    row("layout editor, save", &make<vorel::CustomLayoutEdit>, "text", "CustomLayoutEdit|Save");
    row("split-type picker", &makePicker, "text", "SelectCutNum|Standard Screen Layout:");
    row("split-type picker, edit", &makePicker, "text", "SelectCutNum|Edit");
    row("picture frame", &make<vorel::PictureFrame>, "windowTitle", "PictureFrame|Frame");
    row("capture report", &makeWithoutParent<vorel::PrintCaptureDialog>, "windowTitle",
        "vorel::PrintCaptureDialog|Print Capture");
}

void TranslationTest::widgetsShowTextsOfTheirContexts()
{
    QFETCH(Make, make);
    QFETCH(QByteArray, property);
    QFETCH(QString, expected);

    const std::unique_ptr<QWidget> pWidget(make());
    const QStringList texts = propertyTexts(pWidget.get(), property.constData());
    const bool bFound =
        std::any_of(texts.begin(), texts.end(), [&](const QString &strText) { return strText.startsWith(expected); });
    QVERIFY2(bFound, qPrintable(texts.join(QLatin1String(" / "))));
}

void TranslationTest::modelsTranslateTheirItems()
{
    const vorel::ComboBoxModel model;
    const QModelIndex all = model.index(0, 0);
    QCOMPARE(all.data(Qt::DisplayRole).toString(), "vorel::ComboBoxModel|All");
    QCOMPARE(all.data(Qt::ToolTipRole).toString(), "vorel::ComboBoxModel|All");
}

HALVEX_TEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
