#pragma once

#include <string>
#include <string_view>

namespace tw {

// The Java forms of an SQL name. Every byte outside ASCII letters and digits separates words;
// a word all in capitals counts as one word in lower case ("USER_ID" reads as "user id").

// A member or parameter name: "first_name" gives "firstName", "ID" "id"; a Java keyword gets
// "_" ("class_"), a name that starts with a digit a "_" before it. Empty when the name holds no
// letter or digit at all.
std::string memberName(std::string_view sqlName);

// A class name: "order_items" gives "OrderItems"; "_" before a leading digit; empty as above.
std::string className(std::string_view sqlName);

// A constant's name: "firstName" gives "FIRST_NAME", "OrderItems" "ORDER_ITEMS".
std::string constantName(std::string_view javaName);

// The text as a Java string literal, quotes included. Quotes, backslashes and control bytes are
// escaped (octal, since a \u escape would be read before the literal is).
std::string javaLiteral(std::string_view text);

// The name as SQL takes it: bare where SQLite reads it as that name, in double quotes otherwise
// (a keyword, or a byte that a bare name cannot hold).
std::string sqlForm(std::string_view name);

}  // namespace tw
