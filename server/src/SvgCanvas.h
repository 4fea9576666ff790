/*
 * Holds one drawing of a fixed width and height: the shape methods put lines, rectangles, dots,
 * text and polylines on it, and Svg() gives the result as a string without changing the canvas.
 */
#pragma once
#include <string>

namespace huefall::server {

// A few SVG shapes written as text; every text is escaped.
class SvgCanvas {
public:
    SvgCanvas(double width, double height) : width_(width), height_(height) {}
    void Line(double x1, double y1, double x2, double y2, const std::string& stroke, bool dashed = false);
    void Rect(double x, double y, double w, double h, const std::string& fill, const std::string& title = "");
    void Dot(double x, double y, const std::string& fill, const std::string& title = "");
    void Text(double x, double y, const std::string& text, const char* anchor = "start", int size = 11);
    void Polyline(const std::string& points, const std::string& stroke);
    std::string Svg() const;

    // Static, so a number or a piece of text can be formatted without a canvas.
    static std::string Num(double v);
    static std::string Escape(const std::string& text);

private:
    double width_, height_;
    std::string out_;
};

}  // namespace huefall::server
