#pragma once

#include <vorel/Export.h>

#include <QByteArray>
#include <QLineF>
#include <QRectF>
#include <QString>

class QLayout;
class QListWidget;
class QListWidgetItem;
class QWidget;

/// Helpers for the host: emptying layouts, re-applying style sheets, list rows that carry widgets, an IPv4
/// stepper, the system codec, whole-file read and rewrite, geometry tests, pieces of slash-separated paths and
/// the Caps Lock state.
namespace ShareTools {

/// Empties every layout passed with <<: `ShareTools::clearLayout() << pTop << pBottom;`
class HALVEX_EXPORT ShareLayoutClearner
{
public:
    ShareLayoutClearner &operator<<(QLayout *pLayout);

private:
    void clearLayoutRealize(QLayout *pLayout);
};

/// Re-polishes every widget passed with <<.
class HALVEX_EXPORT ShareStyleReloader
{
public:
    ShareStyleReloader &operator<<(QWidget *pWidget);

private:
    void reloadStyleRealize(QWidget *pWidget);
};

/// Takes messages with << and discards them.
class HALVEX_EXPORT MessgaeDebugger
{
public:
    MessgaeDebugger &operator<<(const QString &strMessage);

private:
    void debugMessageRealize(const QString &strMessage);
};

HALVEX_EXPORT ShareLayoutClearner clearLayout();
/// Takes every item out of the layout and deletes it. The widgets stay alive with their parents, only out of
/// the layout; nested layouts are deleted with their items. A null layout is ignored.
HALVEX_EXPORT void clearLayout(QLayout *pLayout);

HALVEX_EXPORT ShareStyleReloader reloadStyle();
/// Unpolishes and polishes the widget, so that a changed object name or dynamic property reaches the style
/// sheet. A null widget is ignored.
HALVEX_EXPORT void reloadStyle(QWidget *pWidget);

HALVEX_EXPORT MessgaeDebugger debugMessage();
/// Discards the message.
HALVEX_EXPORT void debugMessage(const QString &strMessage);

/// Appends the item to the list and shows the widget in it. The list takes both.
HALVEX_EXPORT void addWidgetToListWidget(QListWidget *pList, QWidget *pWidget, QListWidgetItem *pItem);
/// Finds the row that shows the widget. Sets `*ppItem` (when given) to its item, or to null when no row shows
/// it, and returns whether one does.
HALVEX_EXPORT bool getListItemFromWidget(QListWidget *pList, QWidget *pWidget, QListWidgetItem **ppItem);

/// Steps the last part of a dotted IPv4 address by `iOffset`, carrying into the third part: 192.168.1.250 + 10
/// gives 192.168.2.4. A carry past the third part gives x.y.255.255, and no borrow is made: 10.0.0.5 - 10 gives
/// "10.0.0.-5". Parts after the fourth are dropped. A text of fewer than four parts comes back unchanged.
HALVEX_EXPORT QString getIPAdress(const QString &strAddress, int iOffset);

/// The pointer's value as a number, all its bits included.
HALVEX_EXPORT quintptr getPointerAddress(void *pPointer);

/// The bytes decoded with the system's codec (that of the locale where no codec is named "System").
HALVEX_EXPORT QString decodeFromSytemEncode(const QByteArray &bytes);
/// The text encoded with the system's codec (that of the locale where no codec is named "System").
HALVEX_EXPORT QByteArray encodeToSytemCodec(const QString &strText);

/// The file's content, read in text mode (CR LF becomes LF); empty when it is missing or cannot be read.
HALVEX_EXPORT QByteArray getFileContent(const QString &strPath);
/// Replaces the whole content of an existing file with the bytes; never creates a file.
///
/// The new content takes the old one's place in one step: on any error (a full disk, no rights) the result is
/// false and the file keeps its old bytes.
HALVEX_EXPORT bool saveFileContent(const QString &strPath, const QByteArray &data);

/// Whether the point lies inside the rectangle, edges included, with a tolerance of 1e-4 on every side.
HALVEX_EXPORT bool rectIn(const QRectF &rect, const QPointF &point);
/// Where the two lines, taken as infinite, cross. Parallel lines give infinite or NaN coordinates.
HALVEX_EXPORT QPointF getLinearFocus(const QLineF &line1, const QLineF &line2);

/// Pieces of a path separated by "/" or "\": the first, the last, all but the first, all but the last.
///
/// With `bTrim`, one separator at the end is dropped first. A path without any separator gives itself when
/// `bSingle` is set and an empty text otherwise. Empty pieces count: the first piece of "/a/b" is empty.
HALVEX_EXPORT QString getFirstPath(const QString &strPath, bool bSingle, bool bTrim);
HALVEX_EXPORT QString getLastPath(const QString &strPath, bool bSingle, bool bTrim);
HALVEX_EXPORT QString removeFirstPath(const QString &strPath, bool bSingle, bool bTrim);
HALVEX_EXPORT QString removeLastPath(const QString &strPath, bool bSingle, bool bTrim);

/// Whether Caps Lock is on. On X11 the keyboard extension is asked; on other windowing systems without such
/// a question (Wayland, offscreen) the answer is false.
HALVEX_EXPORT bool capsOn();

} // namespace ShareTools
