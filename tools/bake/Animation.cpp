/*
 * Freezes SVG animations at one moment by writing their current values into the attributes they
 * animate. pose() walks the tree in document order, hands each animation element to a Track and
 * then removes it. Track turns the time into progress within a repeat, finds the keys around it
 * and blends their Values. Since results are written straight to the parent, a later additive
 * animation builds on what earlier ones left there.
 */
#include "bake/Animation.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "bake/Text.h"

namespace bake {
namespace {

/// Frame times are sums of decimals; one that should fall on a key time may fall just short of it.
constexpr double kSlack = 1e-7;

/// An attribute's value as its numbers and the text around them.
class Value {
public:
    explicit Value(std::string_view text) {
        // Short and long hex colours become three numbers that can blend. Other text with a '#',
        // such as a reference, is kept whole and has no numbers, so it can only switch from one
        // value to the next.
        if (text.starts_with('#') && (text.size() == 4 || text.size() == 7)) {
            readColour(text.substr(1));
        } else if (text.starts_with("url(") || text.find('#') != std::string_view::npos) {
            texts_.back() = text;
        } else {
            readNumbers(text);
        }
    }

    bool isNumeric() const { return !numbers_.empty(); }

    /// Spells out the arguments that a transform may leave out, so that "1" can blend with "1 2".
    void completeTransform(std::string_view type) {
        const size_t wanted = type == "rotate" ? 3 : type == "scale" || type == "translate" ? 2 : 1;
        if (!isNumeric() || numbers_.size() > wanted) throw Fault("\"{}\" is not a {}", text(), type);
        // A missing scale factor repeats the first, other missing arguments are 0: scale "2"
        // becomes "2 2", rotate "30" becomes "30 0 0".
        numbers_.resize(wanted, type == "scale" ? numbers_[0] : 0);
        // Drops the author's separators, so that text() puts single spaces between the arguments.
        texts_.assign(wanted + 1, "");
    }

    Value weightedSum(double weight, const Value& other, double otherWeight) const {
        // Equal shapes also mean equally many numbers, which the loop below relies on to index
        // both lists. The sum keeps the separators of the left value.
        if (shape() != other.shape()) throw Fault("\"{}\" and \"{}\" differ in shape", text(), other.text());
        Value sum = *this;
        for (size_t i = 0; i < numbers_.size(); ++i) {
            sum.numbers_[i] = numbers_[i] * weight + other.numbers_[i] * otherWeight;
        }
        return sum;
    }

    std::string text() const {
        std::string text = texts_[0];
        for (size_t i = 0; i < numbers_.size(); ++i) {
            // Numbers that touched in the source need a space now: "M1-2" is read as 1 and -2 and
            // comes out as "M1 -2".
            if (i > 0 && texts_[i].empty()) text += ' ';
            text += fmt::format("{:.6g}{}", numbers_[i], texts_[i + 1]);
        }
        return text;
    }

private:
    void readColour(std::string_view digits) {
        const size_t width = digits.size() / 3;
        for (size_t channel = 0; channel < 3; ++channel) {
            const int level = std::stoi(std::string(digits.substr(channel * width, width)), nullptr, 16);
            // A single digit stands for itself doubled, so "#f80" gives 15 * 17 = 255, 8 * 17 =
            // 136 and 0.
            numbers_.push_back(width == 1 ? level * 0x11 : level);
        }
        texts_ = {"rgb(", ",", ",", ")"};
    }

    void readNumbers(std::string_view text) {
        const char* const end = text.data() + text.size();
        for (const char* next = text.data(); next != end;) {
            double number = 0;
            const auto [after, error] = std::from_chars(next, end, number);
            // What doesn't start a number is kept as text, one character at a time. Letters are
            // tested separately because from_chars would read "inf" and "nan" as numbers.
            if (error != std::errc{} || std::isalpha(static_cast<unsigned char>(*next))) {
                texts_.back() += *next++;
            } else {
                numbers_.push_back(number);
                texts_.emplace_back();
                next = after;
            }
        }
    }

    // The text between the numbers without spaces and commas, each part closed by a '#'. "10px 4"
    // gives "#px##", and "1,2" has the same shape as "1 2".
    std::string shape() const {
        std::string shape;
        for (const auto& text : texts_) shape += fmt::format("{}#", fmt::join(split(text, " ,"), ""));
        return shape;
    }

    std::vector<double> numbers_;
    std::vector<std::string> texts_{""};  ///< One more than there are numbers.
};

std::vector<double> numberList(std::string_view text, std::string_view separators) {
    std::vector<double> numbers;
    for (const auto& piece : split(text, separators)) numbers.push_back(parseNumber(piece));
    return numbers;
}

double parseSeconds(std::string_view text) {
    // "ms" is tested first, since it ends in "s" as well; "250ms" gives 0.25.
    return text.ends_with("ms") ? parseNumber(text, "ms") / 1000 : parseNumber(text, "s");
}

/// The height of the easing curve "x1 y1 x2 y2" at `x`.
double ease(std::string_view spline, double x) {
    constexpr int kHalvings = 30;
    const auto control = numberList(spline, " ,");
    if (control.size() != 4) throw Fault("the spline \"{}\" needs four numbers", spline);
    const auto bezier = [](double a, double b, double t) {
        return 3 * (1 - t) * t * ((1 - t) * a + t * b) + t * t * t;
    };
    double low = 0, high = 1;
    for (int i = 0; i < kHalvings; ++i) {
        const double middle = (low + high) / 2;
        (bezier(control[0], control[2], middle) < x ? low : high) = middle;
    }
    return bezier(control[1], control[3], low);
}

/// One animation element.
class Track {
public:
    explicit Track(pugi::xml_node node) : node_(node), isTransform_(node.name() == std::string("animateTransform")) {}

    void apply(double seconds) const {
        const auto progress = progressAt(seconds);
        // Before it begins, or once it is removed, the animation leaves the attribute as it is and
        // doesn't create it.
        if (!progress) return;
        const Value value = valueAt(*progress);
        const std::string name = get("attributeName", isTransform_ ? "transform" : "");
        if (name.empty()) throw Fault("attributeName is missing");

        pugi::xml_node parent = node_.parent();
        pugi::xml_attribute target = parent.attribute(name.c_str());
        if (!target) target = parent.append_attribute(name.c_str());
        // Copied before the attribute is overwritten; it already includes the animations applied
        // earlier.
        const std::string base = get("additive") == "sum" ? target.value() : "";
        if (isTransform_) {
            // An added transform is written after the existing ones, as in "translate(5 0)
            // rotate(30 0 0)".
            target = fmt::format("{}{}{}({})", base, base.empty() ? "" : " ", type(), value.text()).c_str();
        } else {
            // A base of another shape than the value is a Fault from weightedSum(); an empty one
            // is simply replaced.
            target = (base.empty() ? value : value.weightedSum(1, Value(base), 1)).text().c_str();
        }
    }

private:
    std::string get(const char* name, const char* fallback = "") const {
        return node_.attribute(name).as_string(fallback);
    }

    std::string type() const { return get("type", "translate"); }

    /// From 0 to 1 within the current repeat; nothing while the animation has no effect.
    std::optional<double> progressAt(double seconds) const {
        const double duration = parseSeconds(get("dur", "0"));
        if (duration <= 0) throw Fault("dur must be above 0");
        const double cycles = (seconds - parseSeconds(get("begin", "0"))) / duration;
        if (cycles < -kSlack) return {};
        if (const std::string count = get("repeatCount", "1"); count != "indefinite") {
            if (const double repeats = parseNumber(count); cycles + kSlack >= repeats) {
                if (get("fill") == "remove") return {};
                // Progress at the moment it stopped: 1 after 2 repeats, but 0.5 after 2.5, which
                // ends halfway through a repeat.
                return repeats - std::ceil(repeats) + 1;
            }
        }
        // At 1.99999999 cycles the slack already counts the third repeat as begun. The difference
        // is then slightly negative and is raised to 0.
        return std::max(cycles - std::floor(cycles + kSlack), 0.0);
    }

    std::vector<Value> keyValues() const {
        std::vector<Value> values;
        for (const auto& text : split(node_.attribute("values") ? get("values") : get("from") + ";" + get("to"), ";")) {
            values.emplace_back(text);
            if (isTransform_) values.back().completeTransform(type());
        }
        if (values.empty()) throw Fault("values are missing");
        return values;
    }

    std::vector<double> keyTimes(size_t count, bool discrete) const {
        std::vector<double> times = numberList(get("keyTimes"), ";");
        if (times.empty()) {
            // Discrete values each hold for an equal share, so four start at 0, 0.25, 0.5 and
            // 0.75. Blended ones need the last key at 1, so four lie at 0, 1/3, 2/3 and 1. A
            // single value counts as discrete, which avoids dividing by 0.
            const auto intervals = static_cast<double>(discrete ? count : count - 1);
            for (size_t i = 0; i < count; ++i) times.push_back(static_cast<double>(i) / intervals);
        }
        if (times.size() != count) throw Fault("{} keyTimes for {} values", times.size(), count);
        // valueAt() searches these times, which needs them sorted, and steps back one key, which
        // needs the first to be 0.
        if (times[0] != 0 || !std::ranges::is_sorted(times)) throw Fault("keyTimes must rise from 0");
        return times;
    }

    Value valueAt(double progress) const {
        const std::vector<Value> values = keyValues();
        const bool discrete =
            get("calcMode") == "discrete" || values.size() == 1 || !std::ranges::all_of(values, &Value::isNumeric);
        const std::vector<double> times = keyTimes(values.size(), discrete);
        // The last key at or before the progress. With times 0, 0.5 and 1, a progress of 0.75
        // gives key 1 and, below, a share of 0.5. Of keys with equal times the last is taken, so
        // the interval divided by is never empty.
        const auto key = static_cast<size_t>(std::ranges::upper_bound(times, progress + kSlack) - times.begin()) - 1;
        // From the last key on there is nothing to blend with, so its value holds.
        if (discrete || key + 1 == values.size()) return values[key];

        // The slack can pick a key just ahead of the progress, which would make the share
        // negative.
        double share = std::max((progress - times[key]) / (times[key + 1] - times[key]), 0.0);
        if (get("calcMode") == "spline") {
            // Each spline belongs to the interval between two keys, so there is one fewer than
            // there are values.
            const auto splines = split(get("keySplines"), ";");
            if (splines.size() + 1 != values.size()) {
                throw Fault("{} keySplines for {} values", splines.size(), values.size());
            }
            share = ease(splines[key], share);
        }
        return values[key].weightedSum(1 - share, values[key + 1], share);
    }

    pugi::xml_node node_;
    bool isTransform_;
};

/// Enough of an element for its author to find it.
std::string describe(pugi::xml_node node) {
    // Climbs to the nearest element with an id, starting at the node itself. If there is none, the
    // id comes out empty.
    pugi::xml_node named = node;
    while (named && !named.attribute("id")) named = named.parent();
    return fmt::format("<{} values=\"{:.40}\"> in #{}", node.name(), node.attribute("values").value(),
                       named.attribute("id").value());
}

}  // namespace

void pose(pugi::xml_node root, double seconds) {
    for (pugi::xml_node node = root.first_child(), next; node; node = next) {
        // Fetched first, because removing the node would lose the way to its sibling.
        next = node.next_sibling();
        const std::string_view name = node.name();
        if (name == "animate" || name == "animateTransform") {
            blaming(describe(node), [&] { Track(node).apply(seconds); });
            root.remove_child(node);
        } else if (name == "animateMotion" || name == "set") {
            throw Fault("{} is not supported", describe(node));
        } else {
            pose(node, seconds);
        }
    }
}

}  // namespace bake
