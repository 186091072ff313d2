// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/page.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <dlfcn.h>
#include <glib-object.h>
#include <glib.h>
#include <memory>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

namespace printing {
namespace {

// Pango shapes each script with HarfBuzz, orders mixed directions with FriBidi and asks fontconfig
// for a face that has each character, in the forms of the reader's language; cairo writes the
// page as PDF with the text of each cluster of glyphs. With their libraries (some twenty, from
// HarfBuzz to pixman) linked, each start of the program would load them before the first window;
// opened here, they load with the first page. The functions the page calls, each named once: the
// list makes both the pointer and its lookup.
// clang-format off
#define TEXT_FUNCTIONS(X) \
    X(cairo_pdf_surface_create_for_stream) X(cairo_pdf_surface_set_metadata) \
    X(cairo_surface_status) X(cairo_surface_finish) X(cairo_surface_destroy) \
    X(cairo_create) X(cairo_destroy) X(cairo_status) X(cairo_move_to) X(cairo_show_page) \
    X(pango_cairo_create_context) X(pango_cairo_context_set_resolution) \
    X(pango_context_set_language) X(pango_language_from_string) X(pango_context_set_base_dir) \
    X(pango_context_set_round_glyph_positions) \
    X(pango_font_description_from_string) X(pango_font_description_free) \
    X(pango_layout_new) X(pango_layout_set_auto_dir) X(pango_layout_set_font_description) \
    X(pango_layout_set_width) X(pango_layout_set_wrap) X(pango_layout_set_alignment) \
    X(pango_layout_set_text) X(pango_layout_get_iter) X(pango_layout_iter_free) \
    X(pango_layout_iter_next_line) X(pango_layout_iter_get_line_readonly) \
    X(pango_layout_iter_get_line_extents) X(pango_layout_iter_get_baseline) \
    X(pango_cairo_show_layout_line) X(g_object_unref) X(g_utf8_make_valid) X(g_free) \
    X(pango_cairo_font_map_new) X(pango_fc_font_map_set_config) X(pango_font_map_create_context) \
    X(pango_cairo_update_context) \
    X(FcInitLoadConfig) X(FcConfigParseAndLoadFromMemory) X(FcConfigBuildFonts) X(FcConfigDestroy)
// clang-format on

struct TextLibrary {
#define TEXT_POINTER(name) decltype(&::name) name = nullptr;
    TEXT_FUNCTIONS(TEXT_POINTER)
#undef TEXT_POINTER
};

TextLibrary openTextLibrary() {
    // Pango's cairo library brings Pango, cairo, GLib and GObject with it, where dlsym finds
    // their functions too.
    void* library = dlopen("libpangocairo-1.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        throw PageError(dlerror());
    TextLibrary text;
#define TEXT_BIND(name)                                                                            \
    text.name = reinterpret_cast<decltype(text.name)>(dlsym(library, #name));                      \
    if (!text.name)                                                                                \
        throw PageError("the text libraries have no " #name);
    TEXT_FUNCTIONS(TEXT_BIND)
#undef TEXT_BIND
    return text;
}

const TextLibrary& text() {
    static const TextLibrary loaded = openTextLibrary();
    return loaded;
}

// The faces the page draws with: the system's, as its fontconfig set-up chooses them, but for
// those in colour. cairo writes a colour glyph as a picture that tells a reader no text, so that
// an emoji could be neither copied nor searched; an outline face such as Symbola draws it instead.
// Made once, with the first page, and kept with its caches for every page after it.
PangoFontMap* pageFaces() {
    static PangoFontMap* const faces = [] {
        const TextLibrary& t = text();
        static constexpr char noColour[] =
            R"(<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">)"
            R"(<fontconfig><selectfont><rejectfont><pattern><patelt name="color"><bool>true</bool>)"
            R"(</patelt></pattern></rejectfont></selectfont></fontconfig>)";
        FcConfig* config = t.FcInitLoadConfig();
        if (!config)
            throw PageError("fontconfig has no set-up");
        if (!t.FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(noColour),
                                              FcTrue) ||
            !t.FcConfigBuildFonts(config)) {
            t.FcConfigDestroy(config);
            throw PageError("fontconfig cannot leave the colour faces out");
        }
        PangoFontMap* map = t.pango_cairo_font_map_new();
        // The map keeps a reference of its own.
        t.pango_fc_font_map_set_config(reinterpret_cast<PangoFcFontMap*>(map), config);
        t.FcConfigDestroy(config);
        return map;
    }();
    return faces;
}

// A size readable on paper.
constexpr const char* size = "11";

// The font description of the faces at the page's size: "Liberation Sans,DejaVu Sans 11".
std::string fontOf(const std::vector<std::string>& faces) {
    std::string description;
    for (const std::string& family : faces)
        description += (description.empty() ? "" : ",") + family;
    return description + " " + size;
}

// Points: Pango's sizes are then the page's.
constexpr double pointsPerInch = 72;

double points(int pangoUnits) {
    return static_cast<double>(pangoUnits) / PANGO_SCALE;
}

int pangoUnits(double points) {
    return static_cast<int>(points * PANGO_SCALE);
}

cairo_status_t append(void* document, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(document)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// The line as UTF-8 that Pango takes: each byte that is not UTF-8, a NUL among them, is U+FFFD.
std::string valid(const std::string& line) {
    const std::unique_ptr<gchar, decltype(text().g_free)> made{
        text().g_utf8_make_valid(line.data(), static_cast<gssize>(line.size())), text().g_free};
    return made.get();
}

// Lays the lines out in the printable area of the sheet, one after the other, and draws them.
class Pages {
  public:
    Pages(cairo_t* cairo, const Sheet& sheet, const PageSettings& settings)
        : cairo_(cairo), sheet_(sheet), height_(sheet.height - sheet.top - sheet.bottom),
          context_(text().pango_font_map_create_context(pageFaces()), text().g_object_unref),
          layout_(nullptr, text().g_object_unref) {
        const TextLibrary& t = text();
        // The font options of the PDF surface: outlines as they are, not hinted to pixels.
        t.pango_cairo_update_context(cairo, context_.get());
        t.pango_cairo_context_set_resolution(context_.get(), pointsPerInch);
        // Where each glyph is placed, not rounded to whole points as on a screen.
        t.pango_context_set_round_glyph_positions(context_.get(), false);
        if (!settings.language.empty())
            t.pango_context_set_language(context_.get(),
                                         t.pango_language_from_string(settings.language.c_str()));
        // Every line reads in the program's direction, whatever its first letter: a Hebrew line
        // that starts with a Latin word is still read from the right.
        t.pango_context_set_base_dir(context_.get(), settings.rightToLeft ? PANGO_DIRECTION_RTL
                                                                          : PANGO_DIRECTION_LTR);
        layout_.reset(t.pango_layout_new(context_.get()));
        t.pango_layout_set_auto_dir(layout_.get(), false);
        t.pango_layout_set_alignment(layout_.get(),
                                     settings.rightToLeft ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT);
        const std::unique_ptr<PangoFontDescription, decltype(t.pango_font_description_free)> font{
            t.pango_font_description_from_string(fontOf(settings.faces).c_str()),
            t.pango_font_description_free};
        t.pango_layout_set_font_description(layout_.get(), font.get());
        t.pango_layout_set_width(layout_.get(), pangoUnits(sheet.width - sheet.left - sheet.right));
        t.pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD_CHAR);
    }

    // Draws the line below the one before, in as many rows as it needs, each on the next page
    // when it does not fit on this one.
    void draw(const std::string& line) {
        const TextLibrary& t = text();
        const std::string drawn = valid(line);
        t.pango_layout_set_text(layout_.get(), drawn.data(), static_cast<int>(drawn.size()));
        const std::unique_ptr<PangoLayoutIter, decltype(t.pango_layout_iter_free)> row{
            t.pango_layout_get_iter(layout_.get()), t.pango_layout_iter_free};
        do {
            PangoRectangle extent;
            t.pango_layout_iter_get_line_extents(row.get(), nullptr, &extent);
            const double height = points(extent.height);
            if (y_ > 0 && y_ + height > height_) {
                t.cairo_show_page(cairo_);
                y_ = 0;
            }
            // The row's place across the area holds its alignment.
            t.cairo_move_to(cairo_, sheet_.left + points(extent.x),
                            sheet_.top + y_ +
                                points(t.pango_layout_iter_get_baseline(row.get()) - extent.y));
            t.pango_cairo_show_layout_line(cairo_,
                                           t.pango_layout_iter_get_line_readonly(row.get()));
            y_ += height;
        } while (t.pango_layout_iter_next_line(row.get()));
    }

  private:
    // A GObject, unreferenced when it goes.
    template <typename T> struct Owned : std::unique_ptr<T, decltype(text().g_object_unref)> {
        using std::unique_ptr<T, decltype(text().g_object_unref)>::unique_ptr;
    };

    cairo_t* cairo_;
    Sheet sheet_;
    double height_;
    double y_ = 0; // below the printable area's top
    Owned<PangoContext> context_;
    Owned<PangoLayout> layout_;
};

} // namespace

std::string drawPages(const std::vector<std::string>& lines, const Sheet& sheet,
                      const PageSettings& settings) {
    const TextLibrary& t = text();
    if (sheet.width - sheet.left - sheet.right < 1 || sheet.height - sheet.top - sheet.bottom < 1)
        throw PageError("the sheet leaves no room to print on");
    std::string document;
    const std::unique_ptr<cairo_surface_t, decltype(t.cairo_surface_destroy)> surface{
        t.cairo_pdf_surface_create_for_stream(append, &document, sheet.width, sheet.height),
        t.cairo_surface_destroy};
    t.cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE,
                                     valid(settings.title).c_str());
    {
        const std::unique_ptr<cairo_t, decltype(t.cairo_destroy)> cairo{
            t.cairo_create(surface.get()), t.cairo_destroy};
        Pages pages(cairo.get(), sheet, settings);
        for (const std::string& line : lines)
            pages.draw(line);
        if (t.cairo_status(cairo.get()) != CAIRO_STATUS_SUCCESS)
            throw PageError("cairo could not draw the page");
    }
    // Writes the last page and the document's end.
    t.cairo_surface_finish(surface.get());
    if (t.cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw PageError("cairo could not write the document");
    return document;
}

} // namespace printing
