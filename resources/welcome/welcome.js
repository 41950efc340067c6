const link = document.getElementById("tutorial");
const box = document.getElementById("steps");
const seconds = document.getElementById("seconds");
let timer;

function countDown(left) {
  clearTimeout(timer);
  seconds.textContent = left;
  box.hidden = left === 0;
  if (left > 0)
    timer = setTimeout(countDown, 1000, left - 1);
}

function showSteps(x, y) {
  countDown(10);
  const view = document.documentElement;
  box.style.left = Math.max(0, Math.min(x + 14, view.clientWidth - box.offsetWidth - 4)) + "px";
  box.style.top = Math.max(0, Math.min(y + 14, view.clientHeight - box.offsetHeight - 4)) + "px";
}

link.addEventListener("mousemove", event => showSteps(event.clientX, event.clientY));
link.addEventListener("click", event => {
  event.preventDefault();
  // A click that comes from the keyboard has no position.
  if (event.detail === 0)
    showSteps(link.getBoundingClientRect().right, link.getBoundingClientRect().top);
});
