/*
 * Builds an SVG picture as text. Each drawing call appends one element to out_, and Svg wraps them
 * all in the document. Elements keep the order of the calls, so later ones cover earlier ones.
 * Labels and titles go through Escape, while colours, anchors and point lists are inserted as
 * given and must already be fit for an attribute.
 */
#include "SvgCanvas.h"

#include <cstdio>

namespace huefall::server {

// One decimal keeps the text short: 12.345 becomes "12.3".
std::string SvgCanvas::Num(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

std::string SvgCanvas::Escape(const std::string& text) {
    std::string out;
    // Each input character is looked at once, so the ampersands written here are not escaped
    // again. Bytes of multi-byte UTF-8 characters pass unchanged.
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out.push_back(c);
        }
    }
    return out;
}

void SvgCanvas::Line(double x1, double y1, double x2, double y2, const std::string& stroke, bool dashed) {
    out_ += "<line x1=\"" + Num(x1) + "\" y1=\"" + Num(y1) + "\" x2=\"" + Num(x2) + "\" y2=\"" + Num(y2) + "\" stroke=\"" + stroke + "\"" +
            (dashed ? " stroke-dasharray=\"4 3\"" : "") + "/>\n";
}

void SvgCanvas::Rect(double x, double y, double w, double h, const std::string& fill, const std::string& title) {
    // The title is a child element, which browsers show as a tooltip, so the rect needs a closing
    // tag.
    out_ += "<rect x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" width=\"" + Num(w) + "\" height=\"" + Num(h) + "\" fill=\"" + fill + "\">" +
            (title.empty() ? "" : "<title>" + Escape(title) + "</title>") + "</rect>\n";
}

void SvgCanvas::Dot(double x, double y, const std::string& fill, const std::string& title) {
    out_ += "<circle cx=\"" + Num(x) + "\" cy=\"" + Num(y) + "\" r=\"2.8\" fill=\"" + fill + "\">" +
            (title.empty() ? "" : "<title>" + Escape(title) + "</title>") + "</circle>\n";
}

void SvgCanvas::Text(double x, double y, const std::string& text, const char* anchor, int size) {
    out_ += "<text x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" font-size=\"" + std::to_string(size) + "\" text-anchor=\"" + anchor + "\">" +
            Escape(text) + "</text>\n";
}

void SvgCanvas::Polyline(const std::string& points, const std::string& stroke) {
    out_ += "<polyline fill=\"none\" stroke=\"" + stroke + "\" stroke-width=\"1.5\" points=\"" + points + "\"/>\n";
}

// The white background comes before out_, or it would cover the drawing. Nothing is changed, so
// drawing can go on after a call.
std::string SvgCanvas::Svg() const {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + Num(width_) + " " + Num(height_) + "\" width=\"" + Num(width_) +
           "\" height=\"" + Num(height_) + "\" font-family=\"sans-serif\">\n<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n" + out_ +
           "</svg>\n";
}

}  // namespace huefall::server
