/*
 * Implements Phrase's builders, its comparison and its rendering to source text. A plain phrase is
 * marked by a null context. SourceText puts the count in place of %n, renders each argument phrase
 * in turn and places the results with FillArgs.
 */
#include "gamedb/Phrase.h"

#include <ostream>
#include <utility>

namespace velmora {

Phrase Phrase::Plain(std::string text) {
  Phrase p;
  p.context_ = nullptr;
  p.source_ = "";
  p.plain_ = std::move(text);
  return p;
}

Phrase&& Phrase::Arg(Phrase value) && {
  args_.push_back(std::move(value));
  return std::move(*this);
}

Phrase& Phrase::Arg(Phrase value) & {
  args_.push_back(std::move(value));
  return *this;
}

Phrase&& Phrase::Arg(std::string text) && { return std::move(*this).Arg(Plain(std::move(text))); }

Phrase&& Phrase::Arg(long long number) && {
  return std::move(*this).Arg(Plain(std::to_string(number)));
}

Phrase&& Phrase::Count(long long n) && {
  counted_ = true;
  n_ = n;
  return std::move(*this);
}

// Folds from the left through "%1, %2": for a, b, c it builds ((a, b), c), which renders as "a, b,
// c". An empty list gives an empty plain phrase, and a single item comes back unchanged.
Phrase Listed(std::vector<Phrase> items) {
  if (items.empty()) return Phrase::Plain({});
  Phrase list = std::move(items.front());
  for (std::size_t i = 1; i < items.size(); ++i)
    list = Say("Phrase", "%1, %2").Arg(std::move(list)).Arg(std::move(items[i]));
  return list;
}

bool operator==(const Phrase& a, const Phrase& b) {
  return a.IsPlain() == b.IsPlain() && std::string(a.Context()) == b.Context() &&
         a.Source() == b.Source() && a.args_ == b.args_ && a.counted_ == b.counted_ && a.n_ == b.n_;
}

std::string FillArgs(const std::string& text, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // %0, a trailing %, or %k with no k-th argument is copied literally. For example, "%1 of %3"
    // with two arguments gives the first argument followed by " of %3".
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      const auto k = static_cast<std::size_t>(text[i + 1] - '1');
      if (k < args.size()) {
        out += args[k];
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

std::string Phrase::SourceText() const {
  if (IsPlain()) return plain_;
  std::string text = source_;
  // %n is replaced before any argument is inserted, so a %n inside an argument's text stays
  // literal.
  if (counted_) {
    std::string counted;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 'n') {
        counted += std::to_string(n_);
        ++i;
      } else {
        counted += text[i];
      }
    }
    text = std::move(counted);
  }
  std::vector<std::string> args;
  args.reserve(args_.size());
  for (const Phrase& arg : args_) args.push_back(arg.SourceText());
  return FillArgs(text, args);
}

}  // namespace velmora

namespace velmora {

std::ostream& operator<<(std::ostream& out, const Phrase& phrase) {
  return out << phrase.SourceText();
}

}  // namespace velmora
