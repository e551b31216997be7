#pragma once

namespace vorel::detail {

/// Tiles per row in a box of the given width: width / (tile + gap), or 0 when the box is narrower than a tile
/// and two gaps or a tile and a gap span less than a pixel.
int gridColumns(int iWidth, int iTileWidth, int iGap);

/// Rows in a box of the given height: height / (tile + gap), or 0 when the box is lower than a tile and a gap
/// or a tile and a gap span less than a pixel.
int gridRows(int iHeight, int iTileHeight, int iGap);

/// The number of rows or pages that hold `iCount` items, `iPerUnit` to each; 0 when nothing fits.
int unitsFor(int iCount, int iPerUnit);

} // namespace vorel::detail
