/*
 * Finds out whether each text field lies over the art drawn for it by comparing frames read back
 * from the window. A walk captures the UI with the field emptied, types a sample and captures
 * again; the pixels that differ give the text's place. A flood over the empty frame, begun in the
 * middle of that place, gives the drawn box, and clicks at points of the box show which field
 * takes the focus. Findings gather as strings, so one walk can report several. Clicks, keys and
 * frames share the state of the UI singleton, so the order of unfocusing, typing and capturing
 * matters.
 */
#include "demo_field_art.h"

#include "app/core/constants.h"
#include "app/window.h"
#include "render/gl_backend.h"
#include "render/graphics_gl.h"
#include "ui/framework/textfield.h"
#include "ui/framework/ui.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <map>
#include <tuple>
#include <sstream>
#include <utility>

namespace pq::test {

namespace {

using Box = Rectangle<int16_t>;
using P = Point<int16_t>;

// GLFW's codes of the keys that stand for typed characters (GLFW's header
// is left out: it would come before the GL loader's in a batch of files).
constexpr int32_t KEY_SPACE = 32;
// Sent as the key for every character but a space; which character it is goes separately through
// send_char.
constexpr int32_t KEY_A = 65;

// Keeps the corner clicks off the outermost pixels: a box (100, 50)-(300, 70) is clicked at (102,
// 52), (298, 52), (102, 68) and (298, 68).
constexpr int CORNER_INSET = 2;

// The largest difference in a single channel, not the sum: (10, 20, 30) against (14, 20, 21) gives
// 9. changed_area sums the channels instead, so the two kinds of tolerance are not
// interchangeable.
int channel_step(ScreenColour a, ScreenColour b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// Edges are clamped to pixels of the frame: in a width of 1280, a left edge of 10 grown by 24
// becomes 0 and a right edge of 1270 becomes 1279. The inner max keeps the upper bound at 0 for an
// empty frame, as std::clamp needs bounds in order.
Box grown(const Box& box, int by, int width, int height) {
    auto clamp = [](int v, int hi) { return static_cast<int16_t>(std::clamp(v, 0, std::max(hi - 1, 0))); };
    return Box(clamp(box.left() - by, width), clamp(box.right() + by, width), clamp(box.top() - by, height),
               clamp(box.bottom() + by, height));
}

// Shared edges count as inside.
bool inside(const Box& inner, const Box& outer) {
    return inner.left() >= outer.left() && inner.right() <= outer.right() && inner.top() >= outer.top() &&
           inner.bottom() <= outer.bottom();
}

std::string point_text(P p) {
    return "(" + std::to_string(p.x()) + ", " + std::to_string(p.y()) + ")";
}

// The field among the walked ones, by name; another or none otherwise.
std::string field_name(const Textfield* field, const std::vector<FieldUnderTest>& fields) {
    if (field == nullptr)
        return "no field";
    for (const FieldUnderTest& f : fields)
        if (f.field == field)
            return "the " + f.name + " field";
    return "another field";
}

// Takes the keys from every field, so a click shows which one it focuses.
void unfocus_all(const std::vector<FieldUnderTest>& fields) {
    // The UI's focus and a field's own state are cleared separately, since walk_one sets FOCUSED
    // on a field directly. The const_cast is needed because FieldUnderTest holds read-only
    // pointers.
    UI::get().remove_textfield();
    for (const FieldUnderTest& f : fields)
        if (f.field != nullptr && f.field->get_state() == Textfield::FOCUSED)
            const_cast<Textfield*>(f.field)->set_state(Textfield::NORMAL);
}

// The pointer away from the window, so that it covers nothing in a frame.
void park_cursor() {
    UI::get().send_cursor(P(-100, -100));
}

// Works in stages, each needing the rectangle found by the one before: no text means no flood, and
// no box means no clicks. A disabled field returns before anything is changed, so there is nothing
// to restore.
FieldArt walk_one(const std::function<UiShot()>& capture, const FieldUnderTest& under,
                  const std::vector<FieldUnderTest>& fields) {
    Textfield& field = const_cast<Textfield&>(*under.field);
    FieldArt result;
    result.name = under.name;
    result.bounds = field.get_bounds();
    if (field.get_state() == Textfield::DISABLED) {
        result.faults.push_back("is disabled: nothing to compare");
        return result;
    }
    // Text and state are saved before unfocus_all, which can turn this field's FOCUSED into NORMAL
    // and so lose what has to be put back.
    const std::string old_text = field.get_text();
    const Textfield::State old_state = field.get_state();

    // The field has the focus before the first frame, so a look that comes with focus alone does
    // not count as a change made by typing.
    unfocus_all(fields);
    field.change_text("");
    field.set_state(Textfield::FOCUSED);
    park_cursor();
    const UiShot empty = capture();
    ui_type(under.sample);
    park_cursor();
    const UiShot typed = capture();
    const int w = empty.ui_width();
    const int h = empty.ui_height();

    // The margin of 24 finds text that spills out of the bounds, while changes further off in the
    // window are left out.
    result.text = changed_area(empty, typed, grown(result.bounds, 24, w, h));
    if (!result.text) {
        result.faults.push_back("shows no typed text near its bounds " + describe(result.bounds));
    } else {
        const Box& text = *result.text;
        // The text's middle, for example (120, 58) for text at (100, 50)-(140, 66). The flood runs
        // on the empty frame, where no letters stand in its way.
        const P seed(static_cast<int16_t>((text.left() + text.right()) / 2),
                     static_cast<int16_t>((text.top() + text.bottom()) / 2));
        // The limit is wider than the 24 used for the text, so the seed has room around it and a
        // box somewhat larger than the field can still close before the flood reaches the limit.
        result.box = flood_box(empty, seed, grown(result.bounds, 48, w, h));
        if (!result.box) {
            result.faults.push_back("has no drawn box round its typed text " + describe(text) + " (from " +
                                    point_text(seed) + " the art runs on past the field)");
        } else {
            const Box& box = *result.box;
            // This fault does not end the walk: the clicks below still run and can add their own.
            if (!inside(text, box))
                result.faults.push_back("shows its typed text and caret at " + describe(text) +
                                        ", outside its drawn box " + describe(box));
            // Two pixels in from each corner: an edge pixel may blend with
            // the frame, and a box may reach a pixel past its field's bounds
            // to hold the caret, which stands a pixel left of them.
            const auto l = static_cast<int16_t>(box.left() + CORNER_INSET);
            const auto r = static_cast<int16_t>(box.right() - CORNER_INSET);
            const auto t = static_cast<int16_t>(box.top() + CORNER_INSET);
            const auto b = static_cast<int16_t>(box.bottom() - CORNER_INSET);
            const std::pair<const char*, P> clicks[] = {
                {"top-left corner", P(l, t)},
                {"top-right corner", P(r, t)},
                {"bottom-left corner", P(l, b)},
                {"bottom-right corner", P(r, b)},
                {"middle", P(static_cast<int16_t>((box.left() + box.right()) / 2),
                             static_cast<int16_t>((box.top() + box.bottom()) / 2))},
            };
            for (const auto& [where, at] : clicks) {
                // Each click starts without a focus, so a field still focused from the last click
                // cannot pass for one that took this click.
                unfocus_all(fields);
                ui_click(at);
                Textfield* focused = UI::get().get_focused_textfield();
                // The UI's pointer counts only if the field itself is FOCUSED too; otherwise the
                // message says "no field".
                if (focused != nullptr && focused->get_state() != Textfield::FOCUSED)
                    focused = nullptr;
                if (focused != &field)
                    result.faults.push_back("loses a click at " + point_text(at) + " (" + where +
                                            " of its drawn box " + describe(box) + ") to " +
                                            field_name(focused, fields) + "; its bounds are " +
                                            describe(result.bounds));
            }
        }
    }

    // The last click may have focused another field, so every field is cleared before this one
    // gets its text and, if it had it, its focus back.
    unfocus_all(fields);
    field.change_text(old_text);
    if (old_state == Textfield::FOCUSED)
        field.set_state(Textfield::FOCUSED);
    park_cursor();
    return result;
}

}  // namespace

// A scale of zero or less becomes 1, because ui_width and ui_height divide by it.
UiShot::UiShot(std::vector<uint8_t> rgba, int width, int height, float scale)
    : rgba_(std::move(rgba)), width_(width), height_(height), scale_(scale > 0 ? scale : 1.0f) {}

// Scales the middle of the UI pixel and flips the row, as row 0 of the buffer is the bottom of the
// picture. At scale 1.25 and height 900, (10, 0) gives column floor(13.125) = 13 and row 899 -
// floor(0.625) = 899, the topmost line.
ScreenColour UiShot::at(int x, int y) const {
    const int px = static_cast<int>(std::floor((static_cast<float>(x) + 0.5f) * scale_));
    const int py = height_ - 1 - static_cast<int>(std::floor((static_cast<float>(y) + 0.5f) * scale_));
    if (x < 0 || y < 0 || px < 0 || px >= width_ || py < 0 || py >= height_)
        return {};
    const size_t i = (static_cast<size_t>(py) * static_cast<size_t>(width_) + static_cast<size_t>(px)) * 4;
    return {rgba_[i], rgba_[i + 1], rgba_[i + 2]};
}

// The cast drops a fraction, so a UI pixel only partly covered at the edge is not counted; 1600 at
// scale 1.25 gives 1280.
int UiShot::ui_width() const {
    return static_cast<int>(static_cast<float>(width_) / scale_);
}

int UiShot::ui_height() const {
    return static_cast<int>(static_cast<float>(height_) / scale_);
}

bool UiShot::save_png(const std::string& path) const {
    if (width_ <= 0 || height_ <= 0)
        return false;
    // The read-back rows run bottom up; a picture's run top down.
    std::vector<uint8_t> flipped(rgba_.size());
    const size_t stride = static_cast<size_t>(width_) * 4;
    for (int row = 0; row < height_; ++row)
        std::copy_n(rgba_.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(height_ - 1 - row) * stride),
                    stride, flipped.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(row) * stride));
    // Alpha is forced to opaque, or whatever alpha the framebuffer holds would make parts of the
    // picture see-through.
    for (size_t i = 3; i < flipped.size(); i += 4)
        flipped[i] = 255;
    return stbi_write_png(path.c_str(), width_, height_, 4, flipped.data(), static_cast<int>(stride)) != 0;
}

UiShot capture_ui_frame() {
    Window::get().begin();
    UI::get().draw(1.0f);
    GraphicsGL::get().flush(1.0f);
    // The framebuffer has the window's size (no high-density display here).
    const int width = Constants::get().get_viewwidth();
    const int height = Constants::get().get_viewheight();
    // Negative sizes count as zero, and an empty buffer skips the read.
    std::vector<uint8_t> rgba(static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0)) * 4);
    if (!rgba.empty())
        GraphicsGL::get().backend().read_pixels(width, height, rgba.data());
    // Framebuffer pixels per UI pixel: 1600 over a UI width of 1280 gives 1.25. The lower bound of
    // 1 avoids a division by zero.
    const float scale = static_cast<float>(width) / std::max<float>(1.0f, Constants::get().get_uiwidth());
    return UiShot(std::move(rgba), width, height, scale);
}

// The pointer moves first because the press and release carry no position of their own.
void ui_click(Point<int16_t> at) {
    UI::get().send_cursor(at);
    UI::get().send_cursor(true);
    UI::get().send_cursor(false);
}

void ui_type(const std::string& text) {
    // Each character comes as the program window gives it: a key goes down,
    // the character follows, the key comes up.
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte of a UTF-8 sequence tells its length, and the mask below keeps its payload
        // bits: 0x1F for two bytes, 0x0F for three, 0x07 for four. For C3 A9, C3 gives 3, and 3 <<
        // 6 | 0x29 is 0xE9. A sequence cut off by the end of the text is decoded from the bytes
        // there are.
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        uint32_t code_point = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (size_t k = 1; k < length && i + k < text.size(); ++k)
            code_point = code_point << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += length;
        const int32_t key = code_point == ' ' ? KEY_SPACE : KEY_A;
        UI::get().send_key(key, true);
        UI::get().send_char(code_point);
        UI::get().send_key(key, false);
    }
}

// The order of the colours does not matter, as the lighter always goes on top. White on black
// gives (1 + 0.05) / (0 + 0.05) = 21. Channels are clamped, so an invalid colour counts as black;
// callers check valid() first where that matters.
double contrast_ratio(ScreenColour a, ScreenColour b) {
    auto luminance = [](ScreenColour c) {
        auto linear = [](int v) {
            const double s = std::clamp(v, 0, 255) / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double text_contrast(const UiShot& shot, Rectangle<int16_t> area) {
    std::map<std::tuple<int, int, int>, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (const ScreenColour c = shot.at(x, y); c.valid())
                ++counts[{c.r, c.g, c.b}];
    // Only a strictly larger count replaces the best, so on a tie the colour that sorts first by
    // red, green and blue wins. If nothing is wanted, the result stays invalid.
    auto commonest = [&](const std::function<bool(ScreenColour)>& wanted) {
        ScreenColour best;
        int most = 0;
        for (const auto& [rgb, n] : counts) {
            const ScreenColour c{std::get<0>(rgb), std::get<1>(rgb), std::get<2>(rgb)};
            if (n > most && wanted(c)) {
                most = n;
                best = c;
            }
        }
        return best;
    };
    const ScreenColour background = commonest([](ScreenColour) { return true; });
    // Shades near the background are passed over however common they are: on white, (230, 230,
    // 230) is only 25 away, so black letters win even with fewer pixels.
    const ScreenColour ink = commonest([&](ScreenColour c) { return channel_step(c, background) > 40; });
    if (!background.valid() || !ink.valid())
        return 1.0;
    return contrast_ratio(background, ink);
}

std::optional<Rectangle<int16_t>> changed_area(const UiShot& before, const UiShot& after, Rectangle<int16_t> area,
                                               int tolerance) {
    // The extremes start reversed, so the first changed pixel sets all four edges, and left >
    // right at the end means that none was found.
    int left = INT16_MAX;
    int top = INT16_MAX;
    int right = INT16_MIN;
    int bottom = INT16_MIN;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const ScreenColour a = before.at(x, y);
            const ScreenColour b = after.at(x, y);
            if (!a.valid() || !b.valid())
                continue;
            // The sum lets small changes in several channels add up: 14 in each of three makes 42,
            // which passes the default tolerance of 40.
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= tolerance)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (left > right)
        return std::nullopt;
    return Box(static_cast<int16_t>(left), static_cast<int16_t>(right), static_cast<int16_t>(top),
               static_cast<int16_t>(bottom));
}

std::optional<Rectangle<int16_t>> flood_box(const UiShot& shot, Point<int16_t> seed, Rectangle<int16_t> limit,
                                            int step_tolerance, int drift_tolerance) {
    const ScreenColour origin = shot.at(seed.x(), seed.y());
    // The seed must lie inside the limit, because the seen table is indexed relative to the
    // limit's corner.
    if (!origin.valid() || !limit.contains(seed))
        return std::nullopt;
    // One more each way, since the edge rows and columns of the limit belong to it.
    const int w = limit.width() + 1;
    const int h = limit.height() + 1;
    std::vector<uint8_t> seen(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    auto index = [&](int x, int y) {
        return static_cast<size_t>(y - limit.top()) * static_cast<size_t>(w) + static_cast<size_t>(x - limit.left());
    };
    std::deque<P> open = {seed};
    seen[index(seed.x(), seed.y())] = 1;
    int left = seed.x();
    int right = seed.x();
    int top = seed.y();
    int bottom = seed.y();
    while (!open.empty()) {
        const P p = open.front();
        open.pop_front();
        // A region that touches the limit has no known end, so it gives nothing rather than a box
        // cut off there.
        if (p.x() == limit.left() || p.x() == limit.right() || p.y() == limit.top() || p.y() == limit.bottom())
            return std::nullopt;
        left = std::min<int>(left, p.x());
        right = std::max<int>(right, p.x());
        top = std::min<int>(top, p.y());
        bottom = std::max<int>(bottom, p.y());
        const ScreenColour here = shot.at(p.x(), p.y());
        const P next[] = {P(static_cast<int16_t>(p.x() + 1), p.y()), P(static_cast<int16_t>(p.x() - 1), p.y()),
                          P(p.x(), static_cast<int16_t>(p.y() + 1)), P(p.x(), static_cast<int16_t>(p.y() - 1))};
        for (const P q : next) {
            if (!limit.contains(q) || seen[index(q.x(), q.y())] != 0)
                continue;
            const ScreenColour c = shot.at(q.x(), q.y());
            // The step test lets a soft gradient through; the drift test stops it from leading the
            // flood away into other art. With the defaults, a ramp of 10 per pixel is followed for
            // seven pixels (70) and refused at the eighth (80).
            if (!c.valid() || channel_step(c, here) > step_tolerance || channel_step(c, origin) > drift_tolerance)
                continue;
            // Marked when queued, not when taken out, so no pixel enters the queue twice.
            seen[index(q.x(), q.y())] = 1;
            open.push_back(q);
        }
    }
    return Box(static_cast<int16_t>(left), static_cast<int16_t>(right), static_cast<int16_t>(top),
               static_cast<int16_t>(bottom));
}

// Gives one result per field, a null one included, so results match the fields by index;
// short_field_faults relies on this when it takes the front.
std::vector<FieldArt> walk_field_art(const std::function<UiShot()>& capture,
                                     const std::vector<FieldUnderTest>& fields) {
    std::vector<FieldArt> results;
    for (const FieldUnderTest& under : fields) {
        if (under.field == nullptr) {
            FieldArt missing;
            missing.name = under.name;
            missing.faults.push_back("is missing");
            results.push_back(std::move(missing));
            continue;
        }
        results.push_back(walk_one(capture, under, fields));
    }
    return results;
}

std::string field_art_faults(const std::vector<FieldArt>& results) {
    std::ostringstream out;
    for (const FieldArt& r : results)
        for (const std::string& fault : r.faults)
            out << "The " << r.name << " field " << fault << ".\n";
    return out.str();
}

std::string describe(const Rectangle<int16_t>& box) {
    return point_text(box.get_left_top()) + "-" + point_text(box.get_right_bottom());
}

std::string ui_field_faults(const std::vector<FieldUnderTest>& fields) {
    return field_art_faults(walk_field_art([] { return capture_ui_frame(); }, fields));
}

bool click_focuses(Point<int16_t> at, const Textfield& field) {
    UI::get().remove_textfield();
    ui_click(at);
    const Textfield* focused = UI::get().get_focused_textfield();
    // Both must agree: the UI names this field, and the field's own state says FOCUSED.
    const bool focuses = focused == &field && field.get_state() == Textfield::FOCUSED;
    UI::get().remove_textfield();
    return focuses;
}

std::string short_field_faults(const FieldUnderTest& under) {
    std::vector<FieldArt> results = walk_field_art([] { return capture_ui_frame(); }, {under});
    FieldArt& art = results.front();
    // Without text or box, or when the text does not hang below the box, the ordinary faults stand
    // unchanged.
    if (!art.text || !art.box || art.text->bottom() <= art.box->bottom())
        return field_art_faults(results);
    // Matches the opening words of the message that walk_one writes, so the two must change
    // together. The sides and the top, which that fault also covered, are checked again below.
    std::erase_if(art.faults, [](const std::string& fault) { return fault.starts_with("shows its typed text"); });
    std::string faults = field_art_faults(results);
    const Rectangle<int16_t>& text = *art.text;
    const Rectangle<int16_t>& box = *art.box;
    if (text.left() < box.left() || text.right() > box.right() || text.top() < box.top())
        faults += "The " + art.name + " field's text " + describe(text) + " leaves its box " + describe(box) +
                  " on a side or above.\n";
    // The row that the bottom corner clicks would use if the box were one row taller. For a bottom
    // of 70 the walk clicked at 68 and this tries 69; a hit means the box could end at 71.
    const auto lower = static_cast<int16_t>(box.bottom() - 1);
    for (const int16_t x : {static_cast<int16_t>(box.left() + 2), static_cast<int16_t>(box.right() - 2)})
        if (click_focuses(Point<int16_t>(x, lower), *under.field))
            faults += "The " + art.name + " field's box " + describe(box) + " could reach a row lower: a click at (" +
                      std::to_string(x) + ", " + std::to_string(lower) + ") focuses it, and its text " +
                      describe(text) + " hangs below.\n";
    return faults;
}

}  // namespace pq::test
