// The role of a book: a character holding it shows the frame getBookId() of its book-in-hand art.
#pragma once

namespace ui::base {

class IBook {
 public:
  virtual ~IBook() = default;
  virtual int getBookId() = 0;
};

}  // namespace ui::base
