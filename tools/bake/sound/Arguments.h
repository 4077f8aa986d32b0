#pragma once

#include <map>
#include <string>

#include "bake/Text.h"

namespace bake {

/// A statement's plain words and its NAME=VALUE options. Each is taken once, and any left over is a fault.
class Arguments {
public:
    explicit Arguments(const Words& words);

    /// The next plain word. `what` names it in the fault if there is none.
    std::string next(std::string_view what);
    Words rest();

    std::string option(const std::string& name, std::string_view otherwise);
    double number(const std::string& name, double otherwise);
    double positive(const std::string& name, double otherwise);

    void expectNoMore() const;

private:
    Words words_;
    std::map<std::string, std::string> options_;
};

/// The entry of a table of things that a source refers to by name. `what` is their kind, for the fault.
template <typename Table>
const auto& lookUp(const Table& table, const std::string& name, std::string_view what) {
    const auto found = table.find(name);
    if (found == table.end()) throw Fault("unknown {} \"{}\"", what, name);
    return found->second;
}

}  // namespace bake
