// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the world map under the zones (data/art/world.svg): land shaped from the land
// zones that the continent pictures cover, with wandering coasts and shallow water.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/WorldData.h"

using namespace vexor;

namespace {

// Turns the zone and picture rectangles into an SVG of land with irregular coasts. Rectangles are
// painted into a grid, joined by bridges, trimmed at the picture edges and cleared of small lakes,
// giving a mask of 0 and 1. The mask is blurred and disturbed with noise into a signed field,
// where above zero is land; contours of that field are traced, thinned and written as path data.
// The grids share one size and cell layout, so a cell has the same index in each. The steps in
// main build on each other and depend on their order.
constexpr int Cell = 2;  // map pixels per grid cell
// The two extra columns and rows reach past the map's right and bottom edges, even where the
// integer division cuts off an odd pixel.
constexpr int GW = MapWidth / Cell + 2, GH = MapHeight / Cell + 2;

struct TGrid {
  // Stored row by row and starting at zero, which means sea or outside. The accessors check no
  // bounds, so callers clamp or test their coordinates first.
  std::vector<float> V = std::vector<float>(size_t(GW) * GH, 0.f);
  float& operator()(int x, int y) { return V[size_t(y) * GW + x]; }
  float operator()(int x, int y) const { return V[size_t(y) * GW + x]; }
};

// Cell (x, y) covers map pixels [x*Cell, (x+1)*Cell); its centre is at (x+0.5)*Cell.
void FillRect(TGrid& g, double l, double t, double w, double h, float value) {
  // A cell is filled when its centre lies in the rectangle, edges included. For l = 10 and w = 20
  // that is x from ceil(4.5) = 5 to floor(14.5) = 14, with centres at 11 to 29. Rectangles
  // reaching off the grid are cut to it, and one that holds no centre fills nothing.
  const int x0 = std::max(0, int(std::ceil(l / Cell - 0.5))),
            x1 = std::min(GW - 1, int(std::floor((l + w) / Cell - 0.5)));
  const int y0 = std::max(0, int(std::ceil(t / Cell - 0.5))),
            y1 = std::min(GH - 1, int(std::floor((t + h) / Cell - 0.5)));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) g(x, y) = value;
}
void FillRect(TGrid& g, const TRectData& r, float value) { FillRect(g, r.Left, r.Top, r.Width, r.Height, value); }

// Cuts at semicolons and keeps empty parts: "A;;B" gives three strings, and an empty input gives
// one empty string. The caller looks each part up and skips those that name no zone.
std::vector<std::string> Split(const std::string& s) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start <= s.size()) {
    const size_t end = s.find(';', start);
    out.push_back(s.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}

// Smooth value noise in [-1, 1], a few octaves, the same on every run.
double Lattice(int x, int y, int octave) {
  // Unsigned arithmetic wraps by definition, so the hash gives the same value on every machine.
  // The low 16 bits, 0 to 65535, are then mapped onto -1 to 1.
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + uint32_t(octave) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xffff) / 32767.5 - 1.0;
}
// Eases 0 to 1 with zero slope at both ends, so the noise shows no creases where lattice squares
// meet.
double Smooth(double t) { return t * t * (3 - 2 * t); }
double Noise(double x, double y) {
  // The first octave has a lattice point every 90 input units, the next every 90 / 2.1, about 43,
  // at 0.55 of the strength. Callers scale their coordinates to choose the feature size.
  double sum = 0, amp = 1, norm = 0, freq = 1.0 / 90;
  for (int o = 0; o < 5; ++o) {
    const double fx = x * freq, fy = y * freq;
    const int ix = int(std::floor(fx)), iy = int(std::floor(fy));
    const double tx = Smooth(fx - ix), ty = Smooth(fy - iy);
    const double a = Lattice(ix, iy, o), b = Lattice(ix + 1, iy, o);
    const double c = Lattice(ix, iy + 1, o), d = Lattice(ix + 1, iy + 1, o);
    sum += amp * ((a * (1 - tx) + b * tx) * (1 - ty) + (c * (1 - tx) + d * tx) * ty);
    norm += amp;
    amp *= 0.55;
    freq *= 2.1;
  }
  // Dividing by the summed strengths, about 2.11 for five octaves, keeps the result within -1 to
  // 1.
  return sum / norm;
}

// Gaussian blur in two passes, along rows into tmp and then along columns back into g. Limited to
// a window, it treats rows outside as zero in the second pass, so the window must leave at least
// the kernel radius of empty cells around the content, except at the grid's own edge. Sigma is in
// cells and must be above zero.
void Blur(TGrid& g, double sigma, int bx0 = 0, int bx1 = GW - 1, int by0 = 0, int by1 = GH - 1) {
  const int r = int(std::ceil(sigma * 3));
  std::vector<float> k(2 * r + 1);
  float total = 0;
  for (int i = -r; i <= r; ++i) total += k[i + r] = float(std::exp(-i * i / (2 * sigma * sigma)));
  // Weights that sum to 1 leave the inside of a large land area at 1.
  for (float& v : k) v /= total;
  TGrid tmp;
  for (int y = by0; y <= by1; ++y)
    for (int x = bx0; x <= bx1; ++x) {
      float s = 0;
      // Past the grid's edge the edge cell is repeated, so land there doesn't fade.
      for (int i = -r; i <= r; ++i) s += k[i + r] * g(std::clamp(x + i, 0, GW - 1), y);
      tmp(x, y) = s;
    }
  for (int y = by0; y <= by1; ++y)
    for (int x = bx0; x <= bx1; ++x) {
      float s = 0;
      for (int i = -r; i <= r; ++i) s += k[i + r] * tmp(x, std::clamp(y + i, 0, GH - 1));
      g(x, y) = s;
    }
}

// Sea pockets enclosed by land and smaller than maxCells become land.
void FillLakes(TGrid& land, int maxCells) {
  // Doubles as the visited mark: a cell is labelled when it is pushed, so it enters the stack
  // once.
  std::vector<int> label(size_t(GW) * GH, -1);
  std::vector<int> stack;
  int next = 0;
  for (int y = 0; y < GH; ++y)
    for (int x = 0; x < GW; ++x) {
      if (land(x, y) > 0.5f || label[size_t(y) * GW + x] >= 0) continue;
      std::vector<int> cells;
      bool edge = false;
      stack.push_back(y * GW + x);
      label[size_t(y) * GW + x] = next;
      while (!stack.empty()) {
        const int c = stack.back();
        stack.pop_back();
        cells.push_back(c);
        const int cx = c % GW, cy = c / GW;
        // Water that reaches the grid's edge counts as open sea and is kept, however small it is.
        if (cx == 0 || cy == 0 || cx == GW - 1 || cy == GH - 1) edge = true;
        // Four neighbours only: water cells touching just at a corner are separate pockets.
        const int nx[4] = {cx - 1, cx + 1, cx, cx}, ny[4] = {cy, cy, cy - 1, cy + 1};
        for (int i = 0; i < 4; ++i) {
          if (nx[i] < 0 || ny[i] < 0 || nx[i] >= GW || ny[i] >= GH) continue;
          const size_t n = size_t(ny[i]) * GW + nx[i];
          if (land.V[n] > 0.5f || label[n] >= 0) continue;
          label[n] = next;
          stack.push_back(int(n));
        }
      }
      if (!edge && int(cells.size()) <= maxCells)
        for (int c : cells) land.V[size_t(c)] = 1.f;
      ++next;
    }
}

// The grid's value at a map point, interpolated between cell centres.
double Sample(const TGrid& g, double px, double py) {
  // The upper limit stays just below GW - 1, so x is at most GW - 2 and x + 1 is still a valid
  // column. Points off the grid take the value at its edge, which matters because main samples at
  // positions shifted by up to 38 pixels.
  const double fx = std::clamp(px / Cell - 0.5, 0.0, GW - 1.001), fy = std::clamp(py / Cell - 0.5, 0.0, GH - 1.001);
  const int x = int(fx), y = int(fy);
  const double tx = fx - x, ty = fy - y;
  return (g(x, y) * (1 - tx) + g(x + 1, y) * tx) * (1 - ty) + (g(x, y + 1) * (1 - tx) + g(x + 1, y + 1) * tx) * ty;
}

// Chamfer distance (in cells) from each cell of the region to the nearest cell outside it.
TGrid DistanceInside(const TGrid& region) {
  TGrid d;
  const float far = 1e6f;
  for (size_t i = 0; i < d.V.size(); ++i) d.V[i] = region.V[i] > 0.5f ? far : 0.f;
  const float s = 1.f, g = 1.4142f;
  for (int y = 0; y < GH; ++y)
    for (int x = 0; x < GW; ++x) {
      float v = d(x, y);
      if (x > 0) v = std::min(v, d(x - 1, y) + s);
      if (y > 0) v = std::min(v, d(x, y - 1) + s);
      if (x > 0 && y > 0) v = std::min(v, d(x - 1, y - 1) + g);
      if (x + 1 < GW && y > 0) v = std::min(v, d(x + 1, y - 1) + g);
      // The space beyond the grid counts as outside too, so a region touching the edge starts at 1
      // there.
      if (x == 0 || y == 0 || x == GW - 1 || y == GH - 1) v = std::min(v, 1.f);
      d(x, y) = v;
    }
  for (int y = GH - 1; y >= 0; --y)
    for (int x = GW - 1; x >= 0; --x) {
      float v = d(x, y);
      if (x + 1 < GW) v = std::min(v, d(x + 1, y) + s);
      if (y + 1 < GH) v = std::min(v, d(x, y + 1) + s);
      if (x + 1 < GW && y + 1 < GH) v = std::min(v, d(x + 1, y + 1) + g);
      if (x > 0 && y + 1 < GH) v = std::min(v, d(x - 1, y + 1) + g);
      d(x, y) = v;
    }
  return d;
}

// The mask blurred landmass by landmass (8-connected), the largest value kept.
TGrid Softened(const TGrid& mask, double sigma) {
  // Blurring all land at once would add up the fringes of facing coasts: 0.4 from each side of a
  // strait makes 0.8, above main's level of 0.55, and the strait would close. Taking the larger
  // value leaves it at 0.4 and open.
  TGrid result;
  std::vector<int> label(size_t(GW) * GH, -1);
  // The kernel radius plus two spare cells, 14 for a sigma of 4, so the blur window holds the
  // whole fringe.
  const int margin = int(std::ceil(sigma * 3)) + 2;
  for (int y0 = 0; y0 < GH; ++y0)
    for (int x0 = 0; x0 < GW; ++x0) {
      if (mask(x0, y0) < 0.5f || label[size_t(y0) * GW + x0] >= 0) continue;
      std::vector<int> cells, stack = {y0 * GW + x0};
      label[size_t(y0) * GW + x0] = 1;
      int minX = x0, maxX = x0, minY = y0, maxY = y0;
      while (!stack.empty()) {
        const int c = stack.back();
        stack.pop_back();
        cells.push_back(c);
        const int cx = c % GW, cy = c / GW;
        minX = std::min(minX, cx), maxX = std::max(maxX, cx), minY = std::min(minY, cy), maxY = std::max(maxY, cy);
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = cx + dx, ny = cy + dy;
            if (nx < 0 || ny < 0 || nx >= GW || ny >= GH) continue;
            const size_t n = size_t(ny) * GW + nx;
            if (mask.V[n] < 0.5f || label[n] >= 0) continue;
            label[n] = 1;
            stack.push_back(int(n));
          }
      }
      TGrid one;
      for (int c : cells) one.V[size_t(c)] = 1.f;
      Blur(one, sigma, std::max(0, minX - margin), std::min(GW - 1, maxX + margin), std::max(0, minY - margin),
           std::min(GH - 1, maxY + margin));
      for (int y = std::max(0, minY - margin); y <= std::min(GH - 1, maxY + margin); ++y)
        for (int x = std::max(0, minX - margin); x <= std::min(GW - 1, maxX + margin); ++x)
          result(x, y) = std::max(result(x, y), one(x, y));
    }
  return result;
}

struct TPoint {
  double X, Y;
};
using TLoop = std::vector<TPoint>;

// Closed contours of field > 0 by marching squares, in map pixels.
std::vector<TLoop> Contours(const TGrid& f) {
  // Edges keyed by their grid edge: horizontal edge (x,y)-(x+1,y) id 2*(y*GW+x), vertical +1.
  std::map<long, long> nextOf;  // segment from edge a to edge b
  // Keyed by edge id, as are the segments: neighbouring cells compute the same id for the edge
  // they share, and this is what links their segments. The point itself is worked out from the id
  // when needed.
  std::map<long, TPoint> where;
  auto edgePoint = [&](long id) -> TPoint {
    const long base = id / 2;
    const int x = int(base % GW), y = int(base / GW);
    double a, b;
    if (id % 2 == 0) {
      a = f(x, y), b = f(x + 1, y);
      // Contour edges have one end above zero and the other not, so a - b is never zero. With a =
      // 0.3 and b = -0.1 the crossing lies at t = 0.75.
      const double t = a / (a - b);
      return {(x + t + 0.5) * Cell, (y + 0.5) * Cell};
    }
    a = f(x, y), b = f(x, y + 1);
    const double t = a / (a - b);
    return {(x + 0.5) * Cell, (y + t + 0.5) * Cell};
  };
  auto H = [](int x, int y) { return 2L * (long(y) * GW + x); };
  auto Vt = [](int x, int y) { return 2L * (long(y) * GW + x) + 1; };
  for (int y = 0; y + 1 < GH; ++y)
    for (int x = 0; x + 1 < GW; ++x) {
      const bool a = f(x, y) > 0, b = f(x + 1, y) > 0, c = f(x + 1, y + 1) > 0, d = f(x, y + 1) > 0;
      // One bit per corner, clockwise from the top left: 1, 2, 4, 8. Code 3, for example, is land
      // at both top corners, and its contour runs from the left edge to the right one. As
      // directions are consistent, an edge left by one cell is entered by its neighbour, so one
      // successor per edge is enough.
      const int code = a | b << 1 | c << 2 | d << 3;
      const long top = H(x, y), right = Vt(x + 1, y), bottom = H(x, y + 1), left = Vt(x, y);
      // Segments run with land on their right-hand side... any consistent direction works.
      auto seg = [&](long from, long to) { nextOf[from] = to; };
      switch (code) {
        case 0:
        case 15:
          break;
        case 1:
          seg(left, top);
          break;
        case 2:
          seg(top, right);
          break;
        case 3:
          seg(left, right);
          break;
        case 4:
          seg(right, bottom);
          break;
        case 5:
          seg(left, bottom);
          seg(right, top);
          break;  // saddle: keep land apart
        case 6:
          seg(top, bottom);
          break;
        case 7:
          seg(left, bottom);
          break;
        case 8:
          seg(bottom, left);
          break;
        case 9:
          seg(bottom, top);
          break;
        // Land at the top right and bottom left: each segment cuts off one of the two sea corners.
        case 10:
          seg(top, left);
          seg(bottom, right);
          break;
        case 11:
          seg(bottom, right);
          break;
        case 12:
          seg(right, left);
          break;
        case 13:
          seg(right, top);
          break;
        case 14:
          seg(top, left);
          break;
      }
    }
  std::vector<TLoop> loops;
  std::set<long> used;
  for (const auto& [start, unused] : nextOf) {
    if (used.contains(start)) continue;
    TLoop loop;
    long e = start;
    while (!used.contains(e)) {
      used.insert(e);
      loop.push_back(edgePoint(e));
      const auto it = nextOf.find(e);
      // At the grid's rim no further cell continues the contour, so the walk may end here without
      // returning to its start.
      if (it == nextOf.end()) break;
      e = it->second;
    }
    if (loop.size() >= 3) loops.push_back(std::move(loop));
  }
  return loops;
}

// Douglas-Peucker thinning: keeps the point farthest from the line a-b if it is more than tol
// away, then repeats on both halves. It marks only points between a and b; the caller decides
// about the ends.
void Simplify(const TLoop& in, size_t a, size_t b, double tol, std::vector<bool>& keep) {
  if (b <= a + 1) return;
  const TPoint p = in[a], q = in[b];
  const double dx = q.X - p.X, dy = q.Y - p.Y, len = std::hypot(dx, dy);
  double worst = -1;
  size_t at = a;
  for (size_t i = a + 1; i < b; ++i) {
    // When both ends coincide there is no line to measure from, so the distance to the point
    // itself is used.
    const double d = len > 1e-9 ? std::fabs((in[i].X - p.X) * dy - (in[i].Y - p.Y) * dx) / len
                                : std::hypot(in[i].X - p.X, in[i].Y - p.Y);
    if (d > worst) worst = d, at = i;
  }
  if (worst > tol) {
    keep[at] = true;
    Simplify(in, a, at, tol, keep);
    Simplify(in, at, b, tol, keep);
  }
}

TLoop Simplified(const TLoop& in, double tol) {
  std::vector<bool> keep(in.size(), false);
  // A closed loop has no ends, so it is split into two runs at points 0 and half, which always
  // stay. With 10 points the runs are 0 to 5, and 5 to 9 followed by 0 again. The loop must not be
  // empty.
  const size_t half = in.size() / 2;
  keep[0] = keep[half] = true;
  Simplify(in, 0, half, tol, keep);
  TLoop closed(in.begin() + long(half), in.end());
  closed.push_back(in[0]);
  std::vector<bool> keep2(closed.size(), false);
  Simplify(closed, 0, closed.size() - 1, tol, keep2);
  TLoop out;
  for (size_t i = 0; i <= half; ++i)
    if (keep[i]) out.push_back(in[i]);
  // Skips the first and last point of the second run, as both are already in the output.
  for (size_t i = 1; i + 1 < closed.size(); ++i)
    if (keep2[i]) out.push_back(closed[i]);
  return out;
}

// Shoelace sum, signed by direction: loops around land and around water run opposite ways, so
// callers compare the absolute value.
double Area(const TLoop& l) {
  double a = 0;
  for (size_t i = 0; i < l.size(); ++i) {
    const TPoint& p = l[i];
    const TPoint& q = l[(i + 1) % l.size()];
    a += p.X * q.Y - q.X * p.Y;
  }
  return a / 2;
}

std::string PathData(const std::vector<TLoop>& loops) {
  std::string d;
  char buf[64];
  for (const TLoop& l : loops) {
    for (size_t i = 0; i < l.size(); ++i) {
      std::snprintf(buf, sizeof buf, "%s%.1f %.1f", i == 0 ? "M" : " L", l[i].X, l[i].Y);
      d += buf;
    }
    d += " Z\n";
  }
  return d;
}

// Strict: ranges that merely touch at an end don't overlap.
bool Overlaps(double a0, double a1, double b0, double b1) { return std::min(a1, b1) - std::max(a0, b0) > 0; }

}  // namespace

int main(int argc, char* argv[]) {
  const char* out = argc > 1 ? argv[1] : "world.svg";
  // Where pictures lie: land only there.
  TGrid pictures, shapes;
  for (const TMapPictureData& m : MapPictures) {
    FillRect(pictures, m.Rect, 1.f);
    // These pictures are land over their whole rectangle; the mask overrides trimming, noise and
    // the picture limit below.
    if (m.OliveShape) FillRect(shapes, m.Rect, 1.f);
  }
  // Land: the land zones, islands too small to shape from their zone drawn on their own.
  std::map<std::string, const TZoneData*> byCode;
  for (const TZoneData& z : WorldZones) byCode[z.Code] = &z;
  const std::set<std::string> ownIsland = {"ICE", "HAW", "MW"};
  TGrid land;
  for (const TZoneData& z : WorldZones) {
    if (!z.Land || ownIsland.contains(z.Code)) continue;
    FillRect(land, z.Rect, 1.f);
  }
  // Land bridges between neighbouring land zones close the gaps of the zone grid.
  constexpr double MaxGap = 20;
  for (const TZoneData& z : WorldZones) {
    if (!z.Land || ownIsland.contains(z.Code)) continue;
    for (const std::string& code : Split(z.Adjacent)) {
      const auto it = byCode.find(code);
      if (it == byCode.end() || !it->second->Land || ownIsland.contains(code)) continue;
      const TRectData a = z.Rect, b = it->second->Rect;
      const double ax1 = a.Left + a.Width, ay1 = a.Top + a.Height, bx1 = b.Left + b.Width, by1 = b.Top + b.Height;
      // The gap is positive on an axis only where the rectangles are apart, whichever comes first.
      // With a spanning 100 to 150 and b starting at 160 it is 10.
      const double gapX = std::max(b.Left - ax1, a.Left - bx1), gapY = std::max(b.Top - ay1, a.Top - by1);
      if (gapX > 0 && gapX <= MaxGap && Overlaps(a.Top, ay1, b.Top, by1)) {
        const double l = std::min(ax1, bx1), t = std::max(a.Top, b.Top), bottom = std::min(ay1, by1);
        // Reaches 6 pixels into both zones and 18 beyond the shared side at each end. For the gap
        // from 150 to 160 it fills 144 to 166. Neighbours listing each other give the same
        // rectangle twice, which changes nothing.
        FillRect(land, l - 6, t - 18, gapX + 12, bottom - t + 36, 1.f);
      } else if (gapY > 0 && gapY <= MaxGap && Overlaps(a.Left, ax1, b.Left, bx1)) {
        const double t = std::min(ay1, by1), l = std::max(a.Left, b.Left), right = std::min(ax1, bx1);
        FillRect(land, l - 18, t - 6, right - l + 36, gapY + 12, 1.f);
      } else if (gapX > 0 && gapX <= MaxGap && gapY > 0 && gapY <= MaxGap) {
        // Zones that meet only diagonally get a small patch between their nearest corners.
        FillRect(land, std::min(ax1, bx1) - 2, std::min(ay1, by1) - 2, gapX + 4, gapY + 4, 1.f);
      }
    }
  }
  // Land keeps clear of the pictures' outer edges, so that no coast runs straight along one.
  const TGrid inside = DistanceInside(pictures);
  // Distances start at 1 cell, so 12 pixels means the sixth cell inward: the outer five are
  // cleared.
  for (size_t i = 0; i < land.V.size(); ++i) land.V[i] = inside.V[i] * Cell >= 12 ? land.V[i] : 0.f;
  // Must follow the trimming, which would otherwise cut the edges off these shapes.
  for (size_t i = 0; i < land.V.size(); ++i) land.V[i] = std::max(land.V[i], shapes.V[i]);
  // Runs after the bridges, which can enclose pockets of their own. 900 cells are 3600 square map
  // pixels.
  FillLakes(land, 900);
  // Round the corners and let the coasts wander: each landmass is softened on its own, so
  // straits between landmasses stay open.
  const TGrid soft = Softened(land, 4.0);
  TGrid field;
  for (int y = 0; y < GH; ++y)
    for (int x = 0; x < GW; ++x) {
      const double px = (x + 0.5) * Cell, py = (y + 0.5) * Cell;
      // The coast is pushed sideways by a slow swirl, then roughened.
      const double wx = 30 * Noise(px * 0.6 + 1000, py * 0.6) + 8 * Noise(px * 2.2, py * 2.2 + 500);
      const double wy = 30 * Noise(px * 0.6, py * 0.6 + 2000) + 8 * Noise(px * 2.2 + 700, py * 2.2);
      // Above zero is land. The noise moves the level by up to 0.22, so the coast falls where the
      // softened mask is between 0.33 and 0.77.
      double v = Sample(soft, px + wx, py + wy) - 0.55 + 0.22 * Noise(px * 3, py * 3);
      // Caps the field near the picture edges, where the shift could carry land outwards again.
      // One cell in gives (2 - 5) / 12 = -0.25 and two cells -0.08, both sea; from three cells on
      // land is possible.
      v = std::min(v, (inside(x, y) * Cell - 5.0) / 12.0);
      // Comes after the cap, so these shapes stay land right up to their edges.
      if (shapes(x, y) > 0.5f) v = std::max(v, 0.5);
      field(x, y) = float(v);
    }
  // Islands drawn by hand: Iceland, the Hawaiian chain, the Midway atoll (centre, radii).
  struct TIsle {
    double X, Y, Rx, Ry;
  };
  const TIsle isles[] = {{1012, 230, 24, 16}, {49, 759, 5, 3.5}, {61, 765, 6, 4.5},
                         {71, 771, 4.5, 3.5}, {80, 778, 7.5, 6}, {2587.5, 748, 3.2, 3.6}};
  for (const TIsle& s : isles)
    for (int y = 0; y < GH; ++y)
      for (int x = 0; x < GW; ++x) {
        const double px = (x + 0.5) * Cell, py = (y + 0.5) * Cell;
        // 0 at the centre and 1 on the ellipse, so 1 - r is positive inside. Beyond 2 even the
        // largest wobble leaves it negative, and the cell can be skipped.
        const double r = std::hypot((px - s.X) / s.Rx, (py - s.Y) / s.Ry);
        if (r > 2) continue;
        // Only the large island gets a ragged coast; on radii of a few pixels the noise would
        // distort the whole shape.
        const double wobble = s.Rx > 10 ? 0.25 * Noise(px * 3, py * 3) : 0;
        field(x, y) = float(std::max<double>(field(x, y), 1 - r + wobble));
      }
  const auto loopsOf = [](const TGrid& g) {
    std::vector<TLoop> loops;
    for (const TLoop& l : Contours(g)) {
      TLoop s = Simplified(l, 0.45);
      // Thinning may leave fewer than three points, so the size is tested again. Specks under 6
      // square pixels are dropped, both islets and ponds.
      if (s.size() >= 3 && std::fabs(Area(s)) >= 6) loops.push_back(std::move(s));
    }
    return loops;
  };
  const std::vector<TLoop> loops = loopsOf(field);
  // The inland edge of the darker coastal band.
  TGrid inland = field;
  // Lowering the field by 0.16 moves its zero line inland, and the strip between the two contours
  // shows the darker fill. Cells of the fixed shapes are set to 1 and stay inland.
  for (size_t i = 0; i < inland.V.size(); ++i) inland.V[i] = shapes.V[i] > 0.5f ? 1.f : inland.V[i] - 0.16f;
  const std::vector<TLoop> inner = loopsOf(inland);
  const std::string d = PathData(loops), dInner = PathData(inner);
  FILE* f = std::fopen(out, "w");
  if (!f) {
    std::perror(out);
    return 1;
  }
  // Later elements cover earlier ones: the two wide strokes come first, so the land fill hides
  // their inner halves and only the rings offshore remain. The even-odd rule turns loops lying
  // inside land into holes.
  std::fprintf(f,
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<!-- The world under the zones, %d x %d: olive land on a transparent sea (the\n"
               "     board is navy), ringed by shallow water. Written by tools/gen-map from the\n"
               "     zone rectangles; each continent picture is the part inside its rectangle. -->\n"
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\">\n"
               "  <defs>\n    <path id=\"land\" fill-rule=\"evenodd\" d=\"%s\"/>\n  </defs>\n"
               "  <use xmlns:xlink=\"http://www.w3.org/1999/xlink\" xlink:href=\"#land\" fill=\"none\" "
               "stroke=\"#2a3ab0\" stroke-opacity=\"0.55\" stroke-width=\"7\" stroke-linejoin=\"round\"/>\n"
               "  <use xmlns:xlink=\"http://www.w3.org/1999/xlink\" xlink:href=\"#land\" fill=\"none\" "
               "stroke=\"#4a5ad0\" stroke-opacity=\"0.6\" stroke-width=\"3\" stroke-linejoin=\"round\"/>\n"
               "  <use xmlns:xlink=\"http://www.w3.org/1999/xlink\" xlink:href=\"#land\" fill=\"#6e6e00\" "
               "stroke=\"#3c3c00\" stroke-width=\"1.2\" stroke-linejoin=\"round\"/>\n"
               "  <path id=\"inland\" fill=\"#808000\" fill-rule=\"evenodd\" d=\"%s\"/>\n"
               "</svg>\n",
               MapWidth, MapHeight, MapWidth, MapHeight, MapWidth, MapHeight, d.c_str(), dInner.c_str());
  std::fclose(f);
  std::fprintf(stderr, "gen-map: %zu coast loops, %zu bytes of path\n", loops.size(), d.size());
  return 0;
}
