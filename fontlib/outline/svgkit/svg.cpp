// SVG documents over libxml2: a safe parse from memory and a walk of the
// drawing elements through the render engine.
#include "svg.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>

#include "svgkitint.h"

// Turns SVG text in memory into callbacks on a render engine supplied by the caller. A handle
// comes from svg_create, is filled by svg_parse_buffer, may then be rendered, and is released by
// svg_destroy. Parsing stores a tree only after the entity and nesting checks have passed, and the
// rendering code relies on those checks. Rendering walks the stored tree recursively: groups and
// drawn elements are bracketed by begin and end calls, with transforms sent ahead of the content.
// The first non-zero status from an engine call ends the walk and is returned to the caller.
struct svg_t {
    // Owned by the handle. It stays null until a parse succeeds, and is null again after a failed
    // one.
    xmlDocPtr doc = nullptr;
};

namespace {

using svgkit::NumberReader;

// Every external entity, DTD or other reference is refused: nothing is ever
// opened on a document's behalf.
xmlParserInputPtr refuseExternal(const char *, const char *, xmlParserCtxtPtr) { return nullptr; }

// Carries the refusal out of the SAX callback. It lives on the stack of svg_parse_buffer and is
// reached through the parser context's _private pointer, which must be set before parsing starts.
struct ParseState {
    bool refused = false;
};

// A document that declares an entity is refused (entity expansion attacks,
// external entities naming files or addresses).
void onEntityDecl(void *ctx, const xmlChar *, int, const xmlChar *, const xmlChar *, xmlChar *)
{
    // The callback's user data is the parser context itself, libxml2's default. Stopping the
    // parser ends the work at the first declaration, and the flag tells this stop apart from
    // malformed text.
    xmlParserCtxtPtr c = static_cast<xmlParserCtxtPtr>(ctx);
    static_cast<ParseState *>(c->_private)->refused = true;
    xmlStopParser(c);
}

bool isXInclude(const xmlNode *n)
{
    return n->ns && n->ns->href &&
           (!strcmp((const char *)n->ns->href, "http://www.w3.org/2001/XInclude") ||
            !strcmp((const char *)n->ns->href, "http://www.w3.org/2003/XInclude"));
}

// Depth of element nesting and XInclude elements, without recursion.
bool acceptableTree(xmlNodePtr root)
{
    // The root counts as 1, and each descent into an element's children adds 1, even if the only
    // child is text. So an svg holding a text element with characters in it reaches 3. This limit
    // also bounds the recursion of Walker::element, which goes one level deeper per nested group.
    int depth = 1;
    xmlNodePtr n = root;
    while (n) {
        if (n->type == XML_ELEMENT_NODE && isXInclude(n))
            return false;
        // Tested before any descent. Only element nodes are entered, so the walk does not follow a
        // reference into the entity it names.
        if (n->type == XML_ENTITY_REF_NODE)
            return false;
        // Attribute values are node lists of their own and are not reached through children, so
        // references inside them need this separate loop.
        if (n->type == XML_ELEMENT_NODE)
            for (xmlAttrPtr a = n->properties; a; a = a->next)
                for (xmlNodePtr v = a->children; v; v = v->next)
                    if (v->type == XML_ENTITY_REF_NODE)
                        return false;
        if (n->children && n->type == XML_ELEMENT_NODE) {
            if (++depth > SVG_MAX_DEPTH)
                return false;
            n = n->children;
            continue;
        }
        // Climbs until a node with a next sibling is found, undoing one depth step per level.
        // Stopping at the root keeps the walk away from whatever follows the root element in the
        // document.
        while (n && !n->next && n != root) {
            n = n->parent;
            --depth;
        }
        if (!n || n == root)
            break;
        n = n->next;
    }
    return true;
}

// Finds an attribute without a namespace whose value starts with a text node; an empty or missing
// one gives null. The returned string belongs to the tree, so it must not be freed or used after
// the document is gone.
const char *attr(xmlNodePtr n, const char *name)
{
    for (xmlAttrPtr a = n->properties; a; a = a->next)
        if (!a->ns && !strcmp((const char *)a->name, name) && a->children && a->children->type == XML_TEXT_NODE)
            return (const char *)a->children->content;
    return nullptr;
}

// A reference attribute (href or xlink:href), reported but never followed.
const char *hrefAttr(xmlNodePtr n)
{
    // Unlike attr(), the namespace is not looked at, so href and xlink:href both match and the
    // first in document order wins. The result is an empty string rather than null when there is
    // none.
    for (xmlAttrPtr a = n->properties; a; a = a->next)
        if (!strcmp((const char *)a->name, "href") && a->children && a->children->type == XML_TEXT_NODE)
            return (const char *)a->children->content;
    return "";
}

// Compares the local name only; a prefix or namespace on the element makes no difference.
bool name(xmlNodePtr n, const char *s) { return !strcmp((const char *)n->name, s); }

// Missing or unreadable text gives def in px. Otherwise the unit is taken from what follows the
// number: "12mm" gives 12 with the mm unit, while a bare "12" or an unknown suffix stays px. The
// orientation is only passed along with the value; nothing is converted here.
svg_length_t length(const char *text, svg_length_orientation_t o, double def = 0)
{
    svg_length_t l = {def, SVG_LENGTH_UNIT_PX, o};
    if (!text)
        return l;
    NumberReader r{text};
    double v;
    if (!r.number(&v))
        return l;
    l.value = v;
    static const struct {
        const char *s;
        svg_length_unit_t u;
    } units[] = {{"px", SVG_LENGTH_UNIT_PX}, {"pt", SVG_LENGTH_UNIT_PT}, {"pc", SVG_LENGTH_UNIT_PC},
                 {"cm", SVG_LENGTH_UNIT_CM}, {"mm", SVG_LENGTH_UNIT_MM}, {"in", SVG_LENGTH_UNIT_IN},
                 {"em", SVG_LENGTH_UNIT_EM}, {"ex", SVG_LENGTH_UNIT_EX}, {"%", SVG_LENGTH_UNIT_PCT}};
    for (const auto &u : units)
        if (!strncmp(r.p, u.s, strlen(u.s)))
            l.unit = u.u;
    return l;
}

double number(const char *text, double def)
{
    if (!text)
        return def;
    NumberReader r{text};
    double v;
    return r.number(&v) ? v : def;
}

// Holds the engine and its closure for one rendering. Both are borrowed, so they must outlive the
// walker.
class Walker {
public:
    Walker(const svg_render_engine_t *e, void *c) : e(e), c(c) {}
    int element(xmlNodePtr n, bool root);

private:
    const svg_render_engine_t *e;
    void *c;

    int children(xmlNodePtr n);
    int transform(const char *text);
    int drawing(xmlNodePtr n);
    int points(const char *text, bool close);
};

// Calls an optional engine operation; a null entry counts as success. It uses the members e and c
// and returns from the enclosing function on failure, so it fits only in Walker methods returning
// int, and not where something must be released first. The do/while form lets it stand as a single
// statement in an unbraced if/else.
#define SVG_CALL(op, ...)                                                                                             \
    do {                                                                                                              \
        if (e->op) {                                                                                                  \
            int st_ = e->op(c, __VA_ARGS__);                                                                          \
            if (st_ != SVG_STATUS_SUCCESS)                                                                            \
                return st_;                                                                                           \
        }                                                                                                             \
    } while (0)
// Separate form for operations that take only the closure, since the variadic macro would leave a
// trailing comma with no arguments.
#define SVG_CALL0(op)                                                                                                 \
    do {                                                                                                              \
        if (e->op) {                                                                                                  \
            int st_ = e->op(c);                                                                                       \
            if (st_ != SVG_STATUS_SUCCESS)                                                                            \
                return st_;                                                                                           \
        }                                                                                                             \
    } while (0)

int Walker::children(xmlNodePtr n)
{
    for (xmlNodePtr ch = n->children; ch; ch = ch->next)
        if (ch->type == XML_ELEMENT_NODE) {
            int st = element(ch, false);
            if (st)
                return st;
        }
    return SVG_STATUS_SUCCESS;
}

// The transform list as one engine call per entry, in order.
int Walker::transform(const char *text)
{
    if (!text)
        return SVG_STATUS_SUCCESS;
    const char *p = text;
    for (;;) {
        // The test for the terminator comes first because strchr also finds the NUL and would run
        // past the end of the text.
        while (*p && (strchr(" \t\r\n,", *p)))
            ++p;
        if (!*p)
            break;
        const char *open = strchr(p, '(');
        if (!open)
            break;
        // The name is everything up to the bracket with trailing blanks cut off, so "scale (2)" is
        // read like "scale(2)".
        std::string fn(p, (size_t)(open - p));
        while (!fn.empty() && strchr(" \t\r\n", fn.back()))
            fn.pop_back();
        NumberReader r{open + 1};
        double v[6];
        int nv = 0;
        // Reads at most six numbers, the size of v. With a seventh, the next character is not the
        // closing bracket and the list ends there.
        while (nv < 6 && r.number(&v[nv]))
            ++nv;
        r.skipSeparators();
        if (*r.p != ')')
            break;
        p = r.p + 1;
        // Starts from the identity matrix, so each branch sets only what differs. A point maps to
        // x' = a*x + cc*y + ee and y' = b*x + d*y + f.
        double a = 1, b = 0, cc = 0, d = 1, ee = 0, f = 0;
        if (fn == "matrix" && nv == 6) {
            a = v[0], b = v[1], cc = v[2], d = v[3], ee = v[4], f = v[5];
        } else if (fn == "translate" && (nv == 1 || nv == 2)) {
            ee = v[0];
            // A single number moves along x only, whereas a single scale factor below applies to
            // both axes.
            f = nv == 2 ? v[1] : 0;
        } else if (fn == "scale" && (nv == 1 || nv == 2)) {
            a = v[0];
            d = nv == 2 ? v[1] : v[0];
        } else if (fn == "rotate" && (nv == 1 || nv == 3)) {
            const double r0 = v[0] * M_PI / 180, co = std::cos(r0), si = std::sin(r0);
            const double px = nv == 3 ? v[1] : 0, py = nv == 3 ? v[2] : 0;
            a = co, b = si, cc = -si, d = co;
            // Rotation about (px, py) folded into one matrix, with the offset chosen so that the
            // centre stays in place. For "rotate(90 10 20)" co is 0 and si is 1, so ee = 10 - 0 +
            // 20 = 30 and f = 20 - 10 - 0 = 10, and the point (10, 20) maps to itself.
            ee = px - co * px + si * py;
            f = py - si * px - co * py;
        } else if (fn == "skewX" && nv == 1) {
            cc = std::tan(v[0] * M_PI / 180);
        } else if (fn == "skewY" && nv == 1) {
            b = std::tan(v[0] * M_PI / 180);
        } else {
            // An unknown name or a wrong count of numbers ends the list without an error. Entries
            // before it have already been sent to the engine and stay in effect.
            break;
        }
        SVG_CALL(transform, a, b, cc, d, ee, f);
    }
    return SVG_STATUS_SUCCESS;
}

int Walker::points(const char *text, bool close)
{
    if (!text)
        return SVG_STATUS_SUCCESS;
    NumberReader r{text};
    double x, y;
    bool first = true;
    // Both coordinates must be readable, so an odd last number is dropped: "0,0 10,0 10" gives a
    // move to (0, 0) and one line to (10, 0).
    while (r.number(&x) && r.number(&y)) {
        if (first)
            SVG_CALL(move_to, x, y);
        else
            SVG_CALL(line_to, x, y);
        first = false;
    }
    // Closes only if at least one point was sent, so an empty list gives the engine no close_path
    // without a move_to.
    if (close && !first)
        SVG_CALL0(close_path);
    return SVG_STATUS_SUCCESS;
}

int Walker::drawing(xmlNodePtr n)
{
    const auto H = SVG_LENGTH_ORIENTATION_HORIZONTAL, V = SVG_LENGTH_ORIENTATION_VERTICAL,
               O = SVG_LENGTH_ORIENTATION_OTHER;
    if (name(n, "path")) {
        int st = svg_path_render(attr(n, "d"), e, c);
        if (st)
            return st;
        // The path calls only build the outline; this call, made once they have succeeded, asks
        // the engine to draw it.
        SVG_CALL0(render_path);
    } else if (name(n, "polygon") || name(n, "polyline")) {
        int st = points(attr(n, "points"), name(n, "polygon"));
        if (st)
            return st;
        SVG_CALL0(render_path);
    } else if (name(n, "rect")) {
        svg_length_t x = length(attr(n, "x"), H), y = length(attr(n, "y"), V);
        svg_length_t w = length(attr(n, "width"), H), h = length(attr(n, "height"), V);
        const char *rxs = attr(n, "rx"), *rys = attr(n, "ry");
        // A missing corner radius takes the value of the other one: rx="5" alone gives 5 for both.
        // With neither present both are 0.
        svg_length_t rx = length(rxs ? rxs : rys, H), ry = length(rys ? rys : rxs, V);
        SVG_CALL(render_rect, &x, &y, &w, &h, &rx, &ry);
    } else if (name(n, "line")) {
        svg_length_t x1 = length(attr(n, "x1"), H), y1 = length(attr(n, "y1"), V);
        svg_length_t x2 = length(attr(n, "x2"), H), y2 = length(attr(n, "y2"), V);
        SVG_CALL(render_line, &x1, &y1, &x2, &y2);
    } else if (name(n, "circle")) {
        svg_length_t cx = length(attr(n, "cx"), H), cy = length(attr(n, "cy"), V), r = length(attr(n, "r"), O);
        // A circle goes out as an ellipse, with the same length object passed for both radii.
        SVG_CALL(render_ellipse, &cx, &cy, &r, &r);
    } else if (name(n, "ellipse")) {
        svg_length_t cx = length(attr(n, "cx"), H), cy = length(attr(n, "cy"), V);
        svg_length_t rx = length(attr(n, "rx"), H), ry = length(attr(n, "ry"), V);
        SVG_CALL(render_ellipse, &cx, &cy, &rx, &ry);
    } else if (name(n, "text")) {
        svg_length_t x = length(attr(n, "x"), H), y = length(attr(n, "y"), V);
        // An allocated copy of the text of the element and its descendants. The macro is not used
        // for the call below, because its early return would skip xmlFree. The engine must copy
        // the string if it needs it after the call.
        xmlChar *t = xmlNodeGetContent(n);
        int st = e->render_text ? e->render_text(c, &x, &y, t ? (const char *)t : "") : SVG_STATUS_SUCCESS;
        xmlFree(t);
        if (st)
            return st;
    } else if (name(n, "image")) {
        svg_length_t x = length(attr(n, "x"), H), y = length(attr(n, "y"), V);
        svg_length_t w = length(attr(n, "width"), H), h = length(attr(n, "height"), V);
        SVG_CALL(render_image, hrefAttr(n), &x, &y, &w, &h);
    }
    return SVG_STATUS_SUCCESS;
}

int Walker::element(xmlNodePtr n, bool root)
{
    static const char *const drawn[] = {"path", "polygon", "polyline", "rect", "line",
                                        "circle", "ellipse", "text", "image"};
    if (name(n, "svg")) {
        const double op = number(attr(n, "opacity"), 1);
        // The same branch serves the root and nested svg elements. If a later step fails, the
        // return comes before end_group, so an engine can be left with an open group after an
        // error.
        SVG_CALL(begin_group, op);
        svg_length_t w = length(attr(n, "width"), SVG_LENGTH_ORIENTATION_HORIZONTAL, 100);
        svg_length_t h = length(attr(n, "height"), SVG_LENGTH_ORIENTATION_VERTICAL, 100);
        // length() marks its default as px, so a missing width becomes 100 percent here rather
        // than 100 px.
        if (!attr(n, "width"))
            w.unit = SVG_LENGTH_UNIT_PCT;
        if (!attr(n, "height"))
            h.unit = SVG_LENGTH_UNIT_PCT;
        SVG_CALL(set_viewport_dimension, &w, &h);
        if (const char *vb = attr(n, "viewBox")) {
            NumberReader r{vb};
            svg_view_box_t box;
            // The view box is applied only when all four numbers can be read; otherwise the
            // viewport set above stands alone.
            if (r.number(&box.x) && r.number(&box.y) && r.number(&box.width) && r.number(&box.height))
                SVG_CALL(apply_view_box, box, &w, &h);
        }
        int st = children(n);
        if (st)
            return st;
        SVG_CALL(end_group, op);
        return SVG_STATUS_SUCCESS;
    }
    (void)root;
    if (name(n, "g") || name(n, "a") || name(n, "switch")) {
        const double op = number(attr(n, "opacity"), 1);
        SVG_CALL(begin_group, op);
        // Sent inside the group and before its children, so that an engine can scope the transform
        // to this group.
        int st = transform(attr(n, "transform"));
        if (!st)
            st = children(n);
        if (st)
            return st;
        SVG_CALL(end_group, op);
        return SVG_STATUS_SUCCESS;
    }
    // The names here must agree with the branches in drawing(): a name added only here would
    // produce begin and end calls with nothing between them. Children of these elements are not
    // walked.
    for (const char *d : drawn)
        if (name(n, d)) {
            SVG_CALL0(begin_element);
            int st = transform(attr(n, "transform"));
            if (!st)
                st = drawing(n);
            if (st)
                return st;
            SVG_CALL0(end_element);
            return SVG_STATUS_SUCCESS;
        }
    // defs, use, style, metadata, fonts and everything unknown: not rendered
    return SVG_STATUS_SUCCESS;
}

#undef SVG_CALL
#undef SVG_CALL0

} // namespace

extern "C" {

int svg_create(svg_t **svg)
{
    if (!svg)
        return SVG_STATUS_INVALID_CALL;
    *svg = new (std::nothrow) svg_t;
    return *svg ? SVG_STATUS_SUCCESS : SVG_STATUS_NO_MEMORY;
}

int svg_parse_buffer(svg_t *svg, const char *buf, size_t size)
{
    if (!svg || (!buf && size))
        return SVG_STATUS_INVALID_CALL;
    // The old document goes before the new input is looked at, so a refused or malformed buffer
    // leaves the handle empty rather than with its former content.
    if (svg->doc) {
        xmlFreeDoc(svg->doc);
        svg->doc = nullptr;
    }
    if (size > SVG_MAX_BYTES)
        return SVG_STATUS_REFUSED;
    // A null buffer with size 0 passes the argument check above and ends here as a parse error,
    // not as an invalid call.
    if (size == 0)
        return SVG_STATUS_PARSE_ERROR;
    // This is a process-wide setting of libxml2, so it also affects other code using the library
    // in the same process.
    xmlSetExternalEntityLoader(refuseExternal);
    xmlParserCtxtPtr ctxt = xmlCreateMemoryParserCtxt(buf ? buf : "", (int)size);
    if (!ctxt)
        return SVG_STATUS_NO_MEMORY;
    ParseState state;
    // Must be in place before xmlParseDocument, as the entity callback writes through this pointer
    // without testing it.
    ctxt->_private = &state;
    ctxt->sax->entityDecl = onEntityDecl;
    // no entity substitution, no DTD loading or attribute defaults, no
    // network, no XInclude; errors are the status, not messages
    xmlCtxtUseOptions(ctxt, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    xmlParseDocument(ctxt);
    // The tree and the well-formed flag are taken out before the context is freed. From here on
    // this function owns the tree and must either free it or hand it to the handle.
    xmlDocPtr doc = ctxt->myDoc;
    const bool wellFormed = ctxt->wellFormed != 0;
    ctxt->myDoc = nullptr;
    xmlFreeParserCtxt(ctxt);
    int st = SVG_STATUS_SUCCESS;
    xmlNodePtr root = doc ? xmlDocGetRootElement(doc) : nullptr;
    // Tested first, because a parse stopped at an entity declaration may leave an incomplete tree
    // that would otherwise be reported as a parse error.
    if (state.refused)
        st = SVG_STATUS_REFUSED;
    else if (!wellFormed || !root || strcmp((const char *)root->name, "svg"))
        st = SVG_STATUS_PARSE_ERROR;
    else if ((doc->intSubset && doc->intSubset->entities) || !acceptableTree(root))
        st = SVG_STATUS_REFUSED;
    if (st) {
        if (doc)
            xmlFreeDoc(doc);
        return st;
    }
    svg->doc = doc;
    return SVG_STATUS_SUCCESS;
}

int svg_render(svg_t *svg, const svg_render_engine_t *engine, void *closure)
{
    if (!svg || !engine)
        return SVG_STATUS_INVALID_CALL;
    // A handle without a document renders as nothing and still succeeds, so a caller learns of a
    // failed parse only from svg_parse_buffer.
    if (!svg->doc)
        return SVG_STATUS_SUCCESS;
    Walker w(engine, closure);
    return w.element(xmlDocGetRootElement(svg->doc), true);
}

int svg_destroy(svg_t *svg)
{
    // Null is accepted. The tree is freed along with the handle, which ends the life of any string
    // an engine kept from the image reference.
    if (svg) {
        if (svg->doc)
            xmlFreeDoc(svg->doc);
        delete svg;
    }
    return SVG_STATUS_SUCCESS;
}

} // extern "C"
