"""The area that closed polygons wind round a positive number of times, each
turned counter-clockwise first (shared by the shapely oracles of the
composition and offset tests).

The union and offset operations turn every contour counter-clockwise (by the
turning of its tangent, by its area when that sums to zero) and fill the area
its contours wind round a positive number of times: where a contour crosses
itself, a lobe that runs the other way is not filled, and a part wound round
twice is filled once. shapely's make_valid keeps such a lobe; for a polygon
that does not cross itself the two are the same.
"""
import math

from shapely.geometry import LineString, Polygon
from shapely.ops import polygonize, unary_union


def signed_area(pts):
    n = len(pts)
    return sum(pts[i][0] * pts[(i + 1) % n][1] - pts[(i + 1) % n][0] * pts[i][1] for i in range(n)) / 2


def turning(pts):
    """Full turns of the tangent round the closed polygon."""
    d = []
    n = len(pts)
    for i in range(n):
        dx, dy = pts[(i + 1) % n][0] - pts[i][0], pts[(i + 1) % n][1] - pts[i][1]
        if dx or dy:
            d.append(math.atan2(dy, dx))
    t = 0.0
    for i in range(len(d)):
        a = d[(i + 1) % len(d)] - d[i]
        t += (a + math.pi) % (2 * math.pi) - math.pi
    return t / (2 * math.pi)


def counter_clockwise(pts):
    t = turning(pts)
    s = t if abs(t) > 0.5 else signed_area(pts)
    return pts if s > 0 else pts[::-1]


def winding(x, y, pts):
    w = 0
    n = len(pts)
    for i in range(n):
        (ax, ay), (bx, by) = pts[i], pts[(i + 1) % n]
        cross = (bx - ax) * (y - ay) - (x - ax) * (by - ay)
        if ay <= y < by and cross > 0:
            w += 1
        elif by <= y < ay and cross < 0:
            w -= 1
    return w


def positive_fill(rings):
    """The faces of the noded lines of the rings (lists of points) whose
    winding number, the rings turned counter-clockwise, is positive, united."""
    rings = [counter_clockwise(p) for p in rings if len(p) >= 3]
    if not rings:
        return Polygon()
    boxes = [Polygon(p).envelope for p in rings]
    kept = []
    for f in polygonize(unary_union([LineString(p + p[:1]) for p in rings])):
        q = f.representative_point()
        if sum(winding(q.x, q.y, p) for p, b in zip(rings, boxes) if b.intersects(q)) > 0:
            kept.append(f)
    return unary_union(kept)


def filled(pts):
    """One polygon filled as the operations fill it."""
    if len(pts) < 3:
        return Polygon()
    p = Polygon(pts)
    return p if p.is_valid else positive_fill([pts])


def rule_fill(rings, rule):
    """The faces of the noded lines of the rings (lists of points, each as it
    runs) whose winding number fills by the rule: 'nonzero', 'evenodd',
    'positive' or 'twice' (at least two), united."""
    rings = [p for p in rings if len(p) >= 3]
    if not rings:
        return Polygon()
    fills = {'nonzero': lambda w: w != 0, 'evenodd': lambda w: w % 2 != 0,
             'positive': lambda w: w > 0, 'twice': lambda w: w >= 2}[rule]
    boxes = [Polygon(p).envelope for p in rings]
    kept = []
    for f in polygonize(unary_union([LineString(p + p[:1]) for p in rings])):
        q = f.representative_point()
        if fills(sum(winding(q.x, q.y, p) for p, b in zip(rings, boxes) if b.intersects(q))):
            kept.append(f)
    return unary_union(kept)
