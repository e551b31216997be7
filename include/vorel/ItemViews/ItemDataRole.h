#pragma once

#include <Qt>

namespace vorel {

/// The roles through which hosts configure the library's cells and headers, and through which the views,
/// delegates, header and models talk to each other.
///
/// A role counts as set when the model answers a valid QVariant for it. Item data is written with
/// QAbstractItemModel::setData, header data with setHeaderData and Qt::Horizontal. The same enum is the answer of
/// a delegate's hit test: a click on a cell pixmap is reported as the role of that pixmap, a miss as NoneRole.
///
/// Slots that return this type are called by name; spell their return type `vorel::ItemDataRole` in the
/// declaration, even inside the namespace, or the call is not found.
///
/// The library registers the type by that name, for queued connections and signal spies, but does not declare
/// it to the meta-type system: a host that carries it in a QVariant writes Q_DECLARE_METATYPE itself.
enum ItemDataRole : int {
    /// Item flags (an int holding Qt::ItemFlags) of a tree-model cell; unset means 57. Qt::ItemIsEditable makes
    /// one left press open a table cell's editor and shows a hand cursor over it.
    ItemFlagsRole = Qt::UserRole - 1,
    /// Item data of column 0: the page tag "PageNNN" of a paged view's row, or a pie slice's colour name.
    /// Header data of section 0: the number of checked rows that already counts as all rows checked.
    PageTagRole = Qt::UserRole + 1,
    /// Hit-test answer only: no cell pixmap under the pointer.
    NoneRole = Qt::UserRole + 100,
    /// Replaces a library standard item's own decoration.
    DecorationOverrideRole = Qt::UserRole + 102,
    /// Replaces a library standard item's own text.
    DisplayOverrideRole = Qt::UserRole + 103,
    /// Present (int 0) on the leading "All" row of the combo-box model.
    AllItemRole = Qt::UserRole + 104,
    /// Int flags of a library standard item; bit 0x20 clear paints it disabled. Unset counts as 32.
    StandardItemFlagsRole = Qt::UserRole + 105,
    /// A QStringList or QList<vorel::MultiPairData>: the cell is edited through a combo box of these items.
    ComboItemsRole = Qt::UserRole + 110,
    /// The combo cell's current index; -1 or unset selects the item whose text equals the cell's text.
    ComboIndexRole = Qt::UserRole + 111,
    /// The value of the item chosen in a combo cell; also the value key inside a combo pair list.
    ComboValueRole = Qt::UserRole + 112,
    /// A QDateTime (a QDate is accepted): the cell is edited through the date-time editor.
    DateEditorRole = Qt::UserRole + 113,
    /// A QDate: the cell is edited through the year-month-day editor.
    YearMonthDayEditorRole = Qt::UserRole + 114,
    /// A QRegExp of text that the cell's line editor refuses.
    RegExpRole = Qt::UserRole + 120,
    /// Maximum bytes of the cell's text in the GUI text codec; -1 or unset means no limit.
    MaxLengthRole = Qt::UserRole + 121,
    /// Header data of section 0: true lets a click on the check-all box toggle it.
    HeaderCheckableRole = Qt::UserRole + 130,
    /// Header data: the initial width of a section in pixels, applied when the header gets the model.
    SectionWidthRole = Qt::UserRole + 132,
    /// Header data of section 0: a QStringList of search keywords; matching cells are painted (220, 82, 82).
    HighlightKeywordsRole = Qt::UserRole + 151,
    /// A QColor that the table delegate fills the cell with, under its text.
    BackgroundColorRole = Qt::UserRole + 160,
    /// Qt::AlignLeft or Qt::AlignRight: the side on which the cell pixmaps are laid out; unset means left.
    PixmapAlignmentRole = Qt::UserRole + 170,
    /// QStyle::State bits: the cell pixmaps are drawn only while the cell's state has one of them; 0 means always.
    PixmapShowStateRole = Qt::UserRole + 171,
    /// Small pixmaps drawn in the cell as buttons, at their natural size.
    FirstPixmapRole = Qt::UserRole + 180,
    SecondPixmapRole = Qt::UserRole + 181,
    ThirdPixmapRole = Qt::UserRole + 182,
    /// Two further pixmaps, drawn after the first three by the more-right pixmap delegate.
    FirstMoreRightPixmapRole = Qt::UserRole + 183,
    SecondMoreRightPixmapRole = Qt::UserRole + 184,
    /// Tool tips of the matching cell pixmaps.
    FirstPixmapToolTipRole = Qt::UserRole + 210,
    SecondPixmapToolTipRole = Qt::UserRole + 211,
    ThirdPixmapToolTipRole = Qt::UserRole + 212,
    FirstMoreRightPixmapToolTipRole = Qt::UserRole + 213,
    SecondMoreRightPixmapToolTipRole = Qt::UserRole + 214,
    /// Any valid value shows a pointing hand while the pointer moves over the cell, even `false`.
    HandCursorRole = Qt::UserRole + 220,
};

} // namespace vorel
