/*
 * Converts between expression values, their node names and action ids; the name table and the enum
 * must keep the same order, because positions are cast to values.
 */
#include "character/look/expression.h"

namespace pq {

std::string_view expression_name(Expression expression) {
    const auto index = static_cast<std::size_t>(expression);
    return index < face_expression_names.size() ? face_expression_names[index] : std::string_view();
}

Expression expression_by_name(std::string_view name) {
    for (std::size_t i = 0; i < face_expression_names.size(); ++i) {
        if (face_expression_names[i] == name) {
            return static_cast<Expression>(i);
        }
    }
    return Expression::DEFAULT;
}

Expression expression_by_name(const char* name) {
    return name == nullptr ? Expression::DEFAULT : expression_by_name(std::string_view(name));
}

// The subtraction rests on the enum order: id 100 gives 2, HIT.
Expression expression_by_action(uint32_t id) {
    return id >= 98 && id <= 121 ? static_cast<Expression>(id - 98) : Expression::DEFAULT;
}

}  // namespace pq
