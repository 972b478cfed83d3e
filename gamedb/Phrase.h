#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace velmora {

// A word of the interface as the core names it: its context and its Russian source text. The
// interface looks it up in the chosen language's translation.
struct Word {
  const char* Context = "";
  const char* Source = "";
};

// Marks a word for the translation files (lupdate reads these calls, see translations/).
constexpr Word SayWord(const char* context, const char* source) { return {context, source}; }

// A sentence for the user that the core means and the interface words: a source text with
// its arguments (%1, %2, ...) and, for a text with plural forms, its count (%n). An argument
// is itself a phrase, so a translated word can fill it; a name of the game, a file name or a
// number is a plain text that no translation touches.
class Phrase {
 public:
  Phrase() = default;
  Phrase(Word word) : context_(word.Context), source_(word.Source) {}
  static Phrase Plain(std::string text);

  Phrase&& Arg(Phrase value) &&;
  Phrase&& Arg(std::string text) &&;
  Phrase&& Arg(const char* text) && { return std::move(*this).Arg(std::string(text)); }
  Phrase&& Arg(long long number) &&;
  Phrase&& Arg(int number) && { return std::move(*this).Arg(static_cast<long long>(number)); }
  Phrase&& Arg(unsigned number) && { return std::move(*this).Arg(static_cast<long long>(number)); }
  Phrase&& Arg(std::size_t number) && {
    return std::move(*this).Arg(static_cast<long long>(number));
  }
  Phrase& Arg(Phrase value) &;
  // The count that picks the plural form and stands for %n.
  Phrase&& Count(long long n) &&;

  bool IsPlain() const { return context_ == nullptr; }
  bool Empty() const { return IsPlain() ? plain_.empty() : source_[0] == '\0'; }
  const char* Context() const { return context_ ? context_ : ""; }
  // The source text, or a plain phrase's own text.
  std::string Source() const { return IsPlain() ? plain_ : std::string(source_); }
  const std::vector<Phrase>& Args() const { return args_; }
  bool Counted() const { return counted_; }
  long long N() const { return n_; }

  // The phrase in the source language with its arguments put in and %n as the bare number:
  // what the core's own tests and the logs compare; the interface says it with Said().
  std::string SourceText() const;

  // Same context, source, arguments and count (texts compared, not where they are kept).
  friend bool operator==(const Phrase& a, const Phrase& b);

 private:
  const char* context_ = "";
  const char* source_ = "";
  std::string plain_;
  std::vector<Phrase> args_;
  bool counted_ = false;
  long long n_ = 0;
};

// A translatable sentence of the core: lupdate reads Say and SayN like QT_TRANSLATE_NOOP and
// QT_TRANSLATE_N_NOOP (the latter for a text with plural forms, given its count by Count()).
inline Phrase Say(const char* context, const char* source) { return Phrase(Word{context, source}); }
inline Phrase SayN(const char* context, const char* source) {
  return Phrase(Word{context, source});
}

// Items one after another, "a, b, c", as the language lists them; none is an empty phrase.
Phrase Listed(std::vector<Phrase> items);

// The source text, for test failures and logs.
std::ostream& operator<<(std::ostream& out, const Phrase& phrase);

// Puts arguments into a text with %1 ... %9 in one pass, so an argument that itself holds "%1"
// stays as it is.
std::string FillArgs(const std::string& text, const std::vector<std::string>& args);

}  // namespace velmora
